#pragma once

#include <memory>

#include "framework/commands/command.h"

// Where the army waits for the charge.

namespace fb {

class IRuntimeHqModel;
class IUnitStackModel;
class UnitVo;

/// Appends a soldier to the soldier stack, or a tank to the tank stack.
class AddUnitToStackCommand : public MVCCommand<std::shared_ptr<UnitVo>> {
    void Execute(std::shared_ptr<UnitVo> unit) override;

    Inject<IUnitStackModel> _unitStackModel{this};
    Inject<IRuntimeHqModel> _runtimeHqModel{this};
};

/// Sends a stacked unit to its stand point, and stops it from looking for a fight.
class MoveUnitToStackPositionCommand : public MVCCommand<std::shared_ptr<UnitVo>> {
    void Execute(std::shared_ptr<UnitVo> unit) override;

    Inject<IRuntimeHqModel> _runtimeHqModel{this};
    Inject<IUnitStackModel> _unitStackModel{this};
};

/// Sends every stacked unit to its stand point.
class MoveAllUnitsToCorrectStackPositionCommand : public MVCCommand<> {
    void Execute() override;

    Inject<IUnitStackModel> _unitStackModel{this};
    Inject<IRuntimeHqModel> _runtimeHqModel{this};
};

}  // namespace fb
