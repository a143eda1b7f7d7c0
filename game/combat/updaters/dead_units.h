#pragma once

#include <memory>
#include <queue>

#include "game/core/flow/base_updater_command.h"

namespace fb {

class IRuntimeLevelDataModel;
class IRuntimeUnitModel;
class UnitVo;
struct GameplaySignals;

/// Counts the enemy's dead, makes every fallen fighter drop his tag, and clears the bodies away after a while.
class ManageDeadUnitsUpdaterCommand : public BaseUpdaterCommand {
    struct DeadUnitContainer {
        std::shared_ptr<UnitVo> deadUnit;
        float deathTime = 0;
    };

    Inject<IRuntimeUnitModel> _runtimeUnitModel{this};
    Inject<GameplaySignals> _gameplaySignals{this};
    Inject<IRuntimeLevelDataModel> _runtimeLevelData{this};

    void OnInit() override;
    void OnUpdate() override;
    void OnUnitDied(const std::shared_ptr<UnitVo>& unit);
    /// The change of section removes the bodies itself.
    void OnSectionCompleted() { _unitsWaitingToBeRemoved = {}; }
    void DropTag(const UnitVo& unit);

    std::queue<DeadUnitContainer> _unitsWaitingToBeRemoved;
};

}  // namespace fb
