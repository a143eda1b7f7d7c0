#pragma once

#include "framework/commands/command.h"

namespace fb {

class IEntityDataModel;
class IPlayerModel;
class IRuntimeLevelDataModel;
class IRuntimeUnitModel;
struct GameplaySignals;
struct ScreenSignals;

/// Whether air support is offered in that battle of a level, the first being 1.
bool IsAirSupportDue(int levelIndex, int combatCount);

/// Offers air support a little into a battle in which it is due, unless that is won by then.
class ShowAirSupportRewardedScreenCommand : public MVCCommand<> {
    Inject<IRuntimeLevelDataModel> _runtimeLevelDataModel{this};
    Inject<ScreenSignals> _screenSignals{this};
    Inject<IPlayerModel> _playerModel{this};
    ContextView _context{this};

    void Execute() override;
};

/// Adds a friendly helicopter above the player, ready to fight.
class SpawnAirSupportCommand : public MVCCommand<> {
    Inject<IEntityDataModel> _entityDataModel{this};
    Inject<IRuntimeUnitModel> _runtimeUnitModel{this};
    Inject<GameplaySignals> _gameplaySignals{this};

    void Execute() override;
};

}  // namespace fb
