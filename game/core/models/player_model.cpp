#include "game/core/models/player_model.h"

#include <algorithm>

#include "engine/audio/audio_system.h"
#include "engine/platform/haptics.h"
#include "engine/storage/save_store.h"
#include "game/core/config/top_rank.h"
#include "game/core/records/saved_bounds.h"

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

/// A debug switch of levels writes the one before the first for a moment.
constexpr int kBeforeTheFirst = -1;

/// The kinds of tag that the purse holds an entry of from its making on, also when it holds none of them.
constexpr CurrencyType kPurseKinds[] = {CurrencyType::DOG_TAG_GREY, CurrencyType::DOG_TAG_YELLOW};
/// The first format of the save in which every purse holds those entries, so that one without them has lost tags.
constexpr int kFormatOfTheFullPurse = 2;
static_assert(SaveStore::kFormat >= kFormatOfTheFullPurse);

bool HoldsEveryKind(const CurrencyVo& purse) {
    return std::ranges::all_of(kPurseKinds, [&purse](CurrencyType kind) {
        return std::ranges::find(purse.currencies, kind, &CurrencyItemVo::currencyType) != purse.currencies.end();
    });
}

/// Adds an entry of none for each kind that the purse lacks.
void FillUp(CurrencyVo& purse) {
    for (const CurrencyType kind : kPurseKinds) purse.SetCurrency(kind, purse.GetCurrency(kind));
}

CurrencyVo NewPurse() {
    CurrencyVo purse;
    purse.hasCapacity = true;
    purse.totalCapacity = CurrencyVo::kPileCapacity;
    FillUp(purse);
    return purse;
}

void ApplySoundSwitch(bool isEnabled) { AudioSystem::SetMasterVolume(isEnabled ? 1 : 0); }

}  // namespace

int PlayerModel::loadLevelIndex() const { return SaveStore::Load(kLoadLevelKey, 0, kBeforeTheFirst, kLastLevelIndex); }

bool PlayerModel::HasLoadLevelIndex() const {
    return SaveStore::KeyExists(kLoadLevelKey) &&
           SaveStore::Load(kLoadLevelKey, -1, kBeforeTheFirst, kLastLevelIndex) >= 0;
}

void PlayerModel::SetLoadLevelIndex(int index) { SaveStore::Save(kLoadLevelKey, index); }

int PlayerModel::currentLevelIndex() const {
    if (!_cachedLevelIndex) _cachedLevelIndex = SaveStore::Load(kCurrentLevelKey, 0, kBeforeTheFirst, kLastLevelIndex);
    return *_cachedLevelIndex;
}

void PlayerModel::SetCurrentLevelIndex(int index) {
    SaveStore::Save(kCurrentLevelKey, index);
    _cachedLevelIndex.reset();
}

bool PlayerModel::HasCurrentLevelIndex() const {
    return SaveStore::KeyExists(kCurrentLevelKey) &&
           SaveStore::Load(kCurrentLevelKey, -1, kBeforeTheFirst, kLastLevelIndex) >= 0;
}

int PlayerModel::playerRankIndex() const {
    // A rank beyond the ranks of today's configuration is its top one.
    if (!_cachedRankIndex)
        _cachedRankIndex = std::min(SaveStore::Load(kRankKey, 0, kNoRankYet, kLargestCount), TopRank());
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
    if (!HoldsEveryKind(*_playerCurrency) && SaveStore::KeyExists(kCurrencyKey) &&
        SaveStore::FormatOf(kCurrencyKey) >= kFormatOfTheFullPurse) {
        SaveStore::ReportDamage(kCurrencyKey, "the purse has lost the entry of a kind of tag");
        _playerCurrency = std::make_shared<CurrencyVo>(NewPurse());
    }
    // An earlier format wrote an entry once its first tag came in, which the restore can still hold the purse to.
    _savedPurseKinds.clear();
    for (const CurrencyItemVo& entry : _playerCurrency->currencies) _savedPurseKinds.insert(entry.currencyType);
    FillUp(*_playerCurrency);
    _cachedRankIndex.reset();
    _cachedLevelIndex.reset();
    ApplySoundSwitch(SoundEnabled());
    Haptics::SetEnabled(HapticEnabled());
}

void PlayerModel::Clear() { SaveStore::DeleteKey(kCurrencyKey); }

void PlayerModel::EmptyPurse() {
    _playerCurrency->Clear();
    FillUp(*_playerCurrency);
}

void PlayerModel::AddCurrency(int amount, CurrencyType currencyType) {
    _playerCurrency->AddCurrency(currencyType, amount, CurrencySource::CHEAT);
}

void PlayerModel::SpendCurrency(int amount, CurrencyType currencyType) {
    _playerCurrency->SpendCurrency(currencyType, amount, CurrencySource::CHEAT);
}

}  // namespace fb
