/*
 * Moves the game's status between idle and battle, and switches collisions among friendly units to
 * match. Starting and finishing a battle touch only the idle flag, while IdleStartCommand
 * overwrites the whole status. Tanks collide with one another from the start of a battle until
 * idle starts again.
 */
#include "game/combat/orders/combat_status.h"

#include "engine/physics/layers.h"
#include "game/combat/tutorial/tutorial_levels.h"
#include "game/core/models/config_models.h"
#include "game/core/models/game_model.h"
#include "game/core/models/player_model.h"
#include "game/core/models/runtime_level_data_model.h"
#include "game/core/signals/gameplay_signals.h"
#include "game/core/signals/tutorial_signals.h"

namespace fb {
namespace {

constexpr std::string_view kSoldierLayer = "Friendly";
constexpr std::string_view kTankLayer = "FriendlyTank";

// The layer is paired with itself, so soldiers against tanks stay as they were.
void SetSelfCollision(std::string_view layer, bool collides) { Layers::SetMeeting(layer, layer, collides); }

}  // namespace

void CombatStartedCommand::Execute() {
    _gameModel->Status().Remove(GameStatus::ON_IDLE);
    ++_runtimeLevelDataModel->runtimeLevelDataVo()->combatCount;
    SetSelfCollision(kTankLayer, true);
}

void CombatFinishedCommand::Execute() {
    _gameModel->Status().Add(GameStatus::ON_IDLE);

    const bool hasWon = *_combatResult;
    const int levelIndex = _playerModel->currentLevelIndex();
    // A defeat or a later level ends here, with the idle flag already back.
    if (!hasWon || levelIndex > kLastTutorialLevel) return;
    if (!_runtimeLevelDataModel->runtimeLevelDataVo()->isThisLastSection()) return;

    if (_playerModel->playerRankIndex() == _levelConfigDataModel->GetLevelCycled(levelIndex).requiredRankToFinishLevel)
        _tutorialSignals->ShowCaptureFlagTutorial.Dispatch();
    else
        _tutorialSignals->ShowRankAreaTutorial.Dispatch();
}

void IdleStartCommand::Execute() {
    _gameModel->Status().SetValue(GameStatus::ON_IDLE);
    _gameplaySignals->OnIdleStarted.Dispatch();
    SetSelfCollision(kTankLayer, false);
}

void SetFriendlyLayerCollisionCommand::Execute() {
    // Idle must be the whole status, while ON_COMBAT may stand beside other flags. With neither,
    // the collisions stay unchanged.
    if (*_gameStatus == GameStatus::ON_IDLE)
        SetSelfCollision(kSoldierLayer, false);
    else if (HasFlag(*_gameStatus, GameStatus::ON_COMBAT))
        SetSelfCollision(kSoldierLayer, true);
}

}  // namespace fb
