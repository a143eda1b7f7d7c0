#pragma once

#include <memory>

#include "game/core/flow/base_updater_command.h"

// Looks after the soldiers and tanks that wait on their stacks for the charge.

namespace fb {

class HqBuildingVo;
class IRuntimeHqModel;
class IRuntimeUnitModel;
class IUnitStackModel;
struct ModelSignals;

/// While the game is idle, sends each stacked unit that has no other order back to its place on the grid.
class StackedUnitsReAlignerUpdaterCommand : public BaseUpdaterCommand {
    Inject<IUnitStackModel> _unitStackModel{this};
    Inject<IRuntimeHqModel> _runtimeHqModel{this};

    void OnUpdate() override;
    void ReAlign();

    float _lastCheckTime = 0;
};

/// When the ammo building levels up, the stacked soldiers who carry one of its weapons get the new one.
class UpdateStackedUnitsSoldiersWeaponCommand : public MVCCommand<> {
    Payload<std::shared_ptr<HqBuildingVo>> _hqBuildingVo{this};
    Inject<IUnitStackModel> _unitStackModel{this};
    Inject<IRuntimeHqModel> _runtimeHqModel{this};
    Inject<ModelSignals> _modelSignals{this};

    void Execute() override;
};

/// Removes the friendly units that are in no stack, except for the player, the stretcher crews and the injured.
class ClearFriendlyNonStackCombatUnitsCommand : public MVCCommand<> {
    Inject<IRuntimeUnitModel> _runtimeUnitModel{this};
    Inject<IUnitStackModel> _unitStackModel{this};

    void Execute() override;
};

}  // namespace fb
