#pragma once

#include <memory>

#include "engine/core/lifetime.h"
#include "game/core/enums/tutorial_type.h"

namespace fb {

class IPlayerModel;
class IRuntimeBuildingModel;
class IRuntimeLevelDataModel;
class PlayerSoldier;
struct DebuggerSignals;
struct GameSignals;
struct GameplaySignals;
struct LevelSignals;
struct MountSignals;

/// The bridge by which the edition, which lives outside the contexts, reaches the game; and the options that the debug
/// panel always shows. Whatever goes through a signal or a model throws before the contexts have filled these fields.
class DebugOptions {
public:
    static inline std::shared_ptr<DebuggerSignals> _debuggerSignals;
    static inline std::shared_ptr<IRuntimeLevelDataModel> _runtimeLevelDataModel;
    static inline std::shared_ptr<IPlayerModel> playerModel;
    static inline std::shared_ptr<MountSignals> _mountSignals;
    static inline std::shared_ptr<GameplaySignals> _gameplaySignals;
    static inline std::shared_ptr<LevelSignals> _levelSignals;
    static inline std::shared_ptr<IRuntimeBuildingModel> _runtimeBuildingModel;
    static inline std::shared_ptr<GameSignals> _gameSignals;
    static inline Handle<PlayerSoldier> _playerSoldier;
    /// Where `SetLevel` goes.
    static inline int Level_ = 0;
    /// Rewards are granted at once, and no interstitial or banner shows.
    static inline bool NoAds_ = false;

    // Switches that are kept in the preferences.
    static bool HasFreeDropBox();
    static void SetHasFreeDropBox(bool hasFreeDropBox);
    static bool UseLocalTime();
    static void SetUseLocalTime(bool useLocalTime);
    static bool HqHasSavedProgress();
    static void SetHqHasSavedProgress(bool hasSavedProgress);
    static bool LevelDataHasSavedProgress();
    static void SetLevelDataHasSavedProgress(bool hasSavedProgress);
    static bool HasTutorialCompletedForLevel(TutorialType tutorialType, int levelIndex);
    static void SetTutorialCompleted(TutorialType tutorialType, int levelIndex);

    // Each of these dispatches one of the `DebuggerSignals`.
    static void power();
    static void stopPower();
    static void shield();
    static void stopShield();
    static void horse();
    static void stopHorse();
    static void stopMagnetStop();
    /// Also notes that this level has had its mech.
    static void pod();
    static void podOpen();
    static void AttachMech();
    static void ClearAnyMount();

    // For the panel.
    static void air();
    static void test1() { AttachMech(); }
    static void test2() { ClearAnyMount(); }
    /// The level being played, whatever `Level_` is.
    static int Level();
    static void SetLevel();
    static void Add10Grey();
    static void Add10Yellow();

    static void ResetStatics();
};

}  // namespace fb
