#pragma once

#include "framework/commands/command.h"

namespace fb {

class DropPodBuildingMono;
class IRuntimeBuildingModel;
class IRuntimeLevelDataModel;
class IRuntimeUnitModel;
struct GameplaySignals;

/// Opens the pod, without an ad, and puts the player where the mech stood. The mech's line does the rest.
class RewardedDropPodCommand : public MVCCommand<> {
    Inject<IRuntimeBuildingModel> _runtimeBuildingModel{this};
    Inject<IRuntimeUnitModel> _runtimeUnitModel{this};
    Inject<GameplaySignals> _gameplaySignals{this};
    Inject<IRuntimeLevelDataModel> _runtimeLevelDataModel{this};
    ContextView _context{this};

    void Execute() override;
    void HandOver(DropPodBuildingMono& pod);
};

/// Shrinks the emptied pod away and removes it.
class ClearDropPodCommand : public MVCCommand<> {
    Inject<IRuntimeBuildingModel> _runtimeBuildingModel{this};
    ContextView _context{this};

    void Execute() override;
};

/// Removes the pods that were saved open.
class ClearUnnecessaryCommand : public MVCCommand<> {
    Inject<IRuntimeBuildingModel> _runtimeBuildingModel{this};

    void Execute() override;
};

}  // namespace fb
