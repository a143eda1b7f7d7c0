#include "game/core/models/player_model.h"

#include "engine/audio/audio_system.h"
#include "engine/platform/haptics.h"
#include "engine/storage/save_store.h"

namespace fb {
namespace {

constexpr std::string_view kCurrencyKey = "player_currency";
constexpr std::string_view kMountKey = "currentMount";
constexpr std::string_view kSoundKey = "soundEnabled";
constexpr std::string_view kHapticKey = "hapticEnabled";
constexpr std::string_view kLoadLevelKey = "loadLevelIndex";
constexpr std::string_view kCurrentLevelKey = "currentLevelIndex";
constexpr std::string_view kRankKey = "playerRankIndex";
constexpr std::string_view kHasProgressKey = "currentLevelHasSavedProgress";
constexpr std::string_view kAppVersionKey = "last_app_version";

constexpr int kPurseCapacity = 150;

CurrencyVo NewPurse() {
    CurrencyVo purse;
    purse.hasCapacity = true;
    purse.totalCapacity = kPurseCapacity;
    return purse;
}

void ApplySoundSwitch(bool isEnabled) { AudioSystem::SetMasterVolume(isEnabled ? 1 : 0); }

}  // namespace

int PlayerModel::loadLevelIndex() const { return SaveStore::Load(kLoadLevelKey, 0); }

bool PlayerModel::HasLoadLevelIndex() const {
    return SaveStore::KeyExists(kLoadLevelKey) && SaveStore::Load(kLoadLevelKey, -1) >= 0;
}

void PlayerModel::SetLoadLevelIndex(int index) { SaveStore::Save(kLoadLevelKey, index); }

int PlayerModel::currentLevelIndex() const {
    if (!_cachedLevelIndex) _cachedLevelIndex = SaveStore::Load(kCurrentLevelKey, 0);
    return *_cachedLevelIndex;
}

void PlayerModel::SetCurrentLevelIndex(int index) {
    SaveStore::Save(kCurrentLevelKey, index);
    _cachedLevelIndex.reset();
}

int PlayerModel::playerRankIndex() const {
    if (!_cachedRankIndex) _cachedRankIndex = SaveStore::Load(kRankKey, 0);
    return *_cachedRankIndex;
}

void PlayerModel::SetPlayerRankIndex(int index) {
    SaveStore::Save(kRankKey, index);
    _cachedRankIndex.reset();
}

// Every save writes the marker before the purse, so a store that holds the purse without it has lost it, and the level
// would be built anew around the saved base without its army.
bool PlayerModel::currentLevelHasSavedProgress() const {
    if (!SaveStore::KeyExists(kHasProgressKey) && SaveStore::KeyExists(kCurrencyKey))
        SaveStore::ReportDamage(kHasProgressKey, "the purse is saved without this marker");
    return SaveStore::Load(kHasProgressKey, false);
}

void PlayerModel::SetCurrentLevelHasSavedProgress(bool hasSavedProgress) {
    SaveStore::Save(kHasProgressKey, hasSavedProgress);
}

MountType PlayerModel::currentMount() const { return SaveStore::Load(kMountKey, MountType::NONE); }

void PlayerModel::SetCurrentMount(MountType mountType) { SaveStore::Save(kMountKey, mountType); }

bool PlayerModel::SoundEnabled() const { return SaveStore::Load(kSoundKey, true); }

void PlayerModel::SetSoundEnabled(bool isEnabled) {
    ApplySoundSwitch(isEnabled);
    SaveStore::Save(kSoundKey, isEnabled);
}

bool PlayerModel::HapticEnabled() const { return SaveStore::Load(kHapticKey, true); }

void PlayerModel::SetHapticEnabled(bool isEnabled) {
    SaveStore::Save(kHapticKey, isEnabled);
    Haptics::SetEnabled(isEnabled);
}

std::optional<std::string> PlayerModel::LastAppVersion() const {
    return SaveStore::Load(kAppVersionKey, std::optional<std::string>());
}

void PlayerModel::SetLastAppVersion(const std::optional<std::string>& version) {
    SaveStore::Save(kAppVersionKey, version);
}

bool PlayerModel::HasSavedProgress() const { return SaveStore::KeyExists(kCurrencyKey); }

void PlayerModel::Save() { SaveStore::Save(kCurrencyKey, *_playerCurrency); }

// Also when the save has been replaced by an older one, so nothing that it read before is kept.
void PlayerModel::Load() {
    _playerCurrency = std::make_shared<CurrencyVo>(SaveStore::Load(kCurrencyKey, NewPurse()));
    _cachedRankIndex.reset();
    _cachedLevelIndex.reset();
    ApplySoundSwitch(SoundEnabled());
    Haptics::SetEnabled(HapticEnabled());
}

void PlayerModel::Clear() { SaveStore::DeleteKey(kCurrencyKey); }

void PlayerModel::AddCurrency(int amount, CurrencyType currencyType) {
    _playerCurrency->AddCurrency(currencyType, amount, CurrencySource::CHEAT);
}

void PlayerModel::SpendCurrency(int amount, CurrencyType currencyType) {
    _playerCurrency->SpendCurrency(currencyType, amount, CurrencySource::CHEAT);
}

}  // namespace fb
