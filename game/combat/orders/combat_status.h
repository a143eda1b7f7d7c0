#pragma once

#include "framework/commands/command.h"
#include "game/core/enums/game_status.h"

// What changes as the game goes from building to battle and back.

namespace fb {

class IGameModel;
class ILevelConfigDataModel;
class IPlayerModel;
class IRuntimeLevelDataModel;
struct GameplaySignals;
struct TutorialSignals;

/// Leaves the idle state and counts the battle.
class CombatStartedCommand : public MVCCommand<> {
    Inject<IRuntimeLevelDataModel> _runtimeLevelDataModel{this};
    Inject<IGameModel> _gameModel{this};

    void Execute() override;
};

/// Returns to the idle state. After the last victory of an early level it shows the player what is left to do.
class CombatFinishedCommand : public MVCCommand<> {
    Payload<bool> _combatResult{this};
    Inject<IGameModel> _gameModel{this};
    Inject<TutorialSignals> _tutorialSignals{this};
    Inject<IPlayerModel> _playerModel{this};
    Inject<ILevelConfigDataModel> _levelConfigDataModel{this};
    Inject<IRuntimeLevelDataModel> _runtimeLevelDataModel{this};

    void Execute() override;
};

/// Makes the game idle and nothing else, which is the only state in which it saves.
class IdleStartCommand : public MVCCommand<> {
    Inject<IGameModel> _gameModel{this};
    Inject<GameplaySignals> _gameplaySignals{this};

    void Execute() override;
};

/// Friendly soldiers jostle one another in battle, and walk through one another on their way to the stack.
class SetFriendlyLayerCollisionCommand : public MVCCommand<> {
    Payload<GameStatus> _gameStatus{this};

    void Execute() override;
};

}  // namespace fb
