#pragma once

#include "framework/commands/command.h"

// What the base takes on from the level in which it stands.

namespace fb {

class ILevelConfigDataModel;
class IPlayerModel;
class IRuntimeHqModel;

/// Gives the buildings' ground rectangles the level's colour; one with a gradient gets it behind its fill.
class ApplyGroundProgressRectangleColorToAllBuildingsCommand : public MVCCommand<> {
    void Execute() override;

    Inject<IRuntimeHqModel> _runtimeHqModel{this};
    Inject<IPlayerModel> _playerModel{this};
    Inject<ILevelConfigDataModel> _levelConfigDataModel{this};
};

/// Writes the level's name on the charge area.
class SetLevelNameForChargeAreaCommand : public MVCCommand<> {
    void Execute() override;

    Inject<IRuntimeHqModel> _runtimeHqModel{this};
    Inject<ILevelConfigDataModel> _levelConfigDataModel{this};
    Inject<IPlayerModel> _playerModel{this};
};

}  // namespace fb
