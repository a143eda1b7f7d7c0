/*
 * Holds debug switches in the preferences and turns debug actions into signals or currency. The
 * actions do little themselves: they dispatch on the shared DebuggerSignals, and the effect is up
 * to whoever listens. They work through static pointers that have to be set from outside first,
 * whereas the switches need only the preferences and so outlast a run.
 */
#include "services/hooks/debug_options.h"

#include <fmt/core.h>

#include "engine/storage/preferences.h"
#include "game/core/models/player_model.h"
#include "game/core/models/record_lists.h"
#include "game/core/models/runtime_level_data_model.h"
#include "game/core/signals/debugger_signals.h"
#include "services/hooks/ads_manager.h"

namespace fb {
namespace {

constexpr std::string_view kFreeDropBoxKey = "HasFreeDropBox";
constexpr std::string_view kLocalTimeKey = "UseLocalTime";
constexpr std::string_view kHqProgressKey = "dbg_HasSavedProgress";
constexpr std::string_view kLevelProgressKey = "dbg_LevelDataHasSavedProgress";

// The level is part of the key, so each pair of tutorial and level has its own entry, ending in _3
// for level 3.
std::string TutorialKey(TutorialType tutorialType, int levelIndex) {
    return fmt::format("dbg_tutorial_{}_{}", EnumName(tutorialType), levelIndex);
}

DebuggerSignals& Signals() { return *Required(DebugOptions::_debuggerSignals); }

void AddTen(CurrencyType type) {
    Required(DebugOptions::playerModel)->PlayerCurrency()->AddCurrency(type, 10, CurrencySource::CHEAT);
}

}  // namespace

// On unless switched off: a missing entry counts as 1.
bool DebugOptions::HasFreeDropBox() { return Preferences::GetInt(kFreeDropBoxKey, 1) == 1; }
void DebugOptions::SetHasFreeDropBox(bool hasFreeDropBox) { Preferences::SetInt(kFreeDropBoxKey, hasFreeDropBox); }

// Read afresh from the preferences on each call, so GameTimeController follows a change the next
// time it asks.
bool DebugOptions::UseLocalTime() { return Preferences::GetInt(kLocalTimeKey) == 1; }
void DebugOptions::SetUseLocalTime(bool useLocalTime) { Preferences::SetInt(kLocalTimeKey, useLocalTime); }

bool DebugOptions::HqHasSavedProgress() { return Preferences::GetInt(kHqProgressKey) == 1; }
void DebugOptions::SetHqHasSavedProgress(bool hasSavedProgress) {
    Preferences::SetInt(kHqProgressKey, hasSavedProgress);
}

bool DebugOptions::LevelDataHasSavedProgress() { return Preferences::GetInt(kLevelProgressKey) == 1; }
void DebugOptions::SetLevelDataHasSavedProgress(bool hasSavedProgress) {
    Preferences::SetInt(kLevelProgressKey, hasSavedProgress);
}

bool DebugOptions::HasTutorialCompletedForLevel(TutorialType tutorialType, int levelIndex) {
    // The presence of the key is what counts, not its value; an entry of 0 would also mean
    // completed.
    return Preferences::HasKey(TutorialKey(tutorialType, levelIndex));
}

void DebugOptions::SetTutorialCompleted(TutorialType tutorialType, int levelIndex) {
    Preferences::SetInt(TutorialKey(tutorialType, levelIndex), 1);
}

void DebugOptions::power() { Signals().OnPowerClick.Dispatch(); }
void DebugOptions::stopPower() { Signals().OnPowerStop.Dispatch(); }
void DebugOptions::shield() { Signals().OnShieldStart.Dispatch(); }
void DebugOptions::stopShield() { Signals().OnShieldStop.Dispatch(); }
void DebugOptions::horse() { Signals().OnHorseStart.Dispatch(); }
void DebugOptions::stopHorse() { Signals().OnHorseStop.Dispatch(); }
void DebugOptions::stopMagnetStop() { Signals().OnMagnetStop.Dispatch(); }
void DebugOptions::podOpen() { Signals().OnPodClick.Dispatch(); }
void DebugOptions::AttachMech() { Signals().OnAttachMechMountClick.Dispatch(); }
void DebugOptions::ClearAnyMount() { Signals().OnClearAnyMountClick.Dispatch(); }
void DebugOptions::air() { Signals().OnSpawnAirSupportClick.Dispatch(); }

void DebugOptions::pod() {
    // Set before the dispatch, so that listeners to the signal already find the mech marked as
    // generated for this level.
    Required(_runtimeLevelDataModel)->runtimeLevelDataVo()->hasGenerateMechForThisLevel = true;
    Signals().OnSpawnDropPodClick.Dispatch();
}

int DebugOptions::Level() { return ZERodUvuvero::LevelIndex(); }
// Sends Level_, the number edited in the panel. Level() reports the level index the game is at,
// and neither changes the other.
void DebugOptions::SetLevel() { Signals().OnSwitchLevelClick.Dispatch(Level_); }

void DebugOptions::Add10Grey() { AddTen(CurrencyType::DOG_TAG_GREY); }
void DebugOptions::Add10Yellow() { AddTen(CurrencyType::DOG_TAG_YELLOW); }

// Drops the pointers, so that nothing reaches objects of an earlier run. DebugPanel tests
// _levelSignals for null before it uses it. The switches kept in the preferences stay as they are.
void DebugOptions::ResetStatics() {
    _debuggerSignals = nullptr;
    _runtimeLevelDataModel = nullptr;
    playerModel = nullptr;
    _mountSignals = nullptr;
    _gameplaySignals = nullptr;
    _levelSignals = nullptr;
    _runtimeBuildingModel = nullptr;
    _gameSignals = nullptr;
    _playerSoldier = nullptr;
    Level_ = 0;
    NoAds_ = false;
}

}  // namespace fb
