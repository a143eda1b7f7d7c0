#pragma once

#include <memory>
#include <vector>

#include "game/core/flow/base_updater_command.h"

// The plane on the ground.

namespace fb {

class AirportHqBuildingVo;
class IRuntimeHqModel;
class IRuntimeUnitModel;
struct ModelSignals;

/// While the plane is at home, first repairs it and then loads its bombs one by one.
class AirportBuildingUpdaterCommand : public BaseUpdaterCommand {
    Inject<IRuntimeHqModel> _runtimeHqModel{this};
    Inject<ModelSignals> _modelSignals{this};
    std::vector<std::shared_ptr<AirportHqBuildingVo>> _airportHqBuildingVo;

    void OnInit() override;
    void OnUpdate() override;
};

/// Puts the player, on foot, on the airport's boarding spot. It counts as a new entry if he stood there already.
class TeleportPlayerToAirportCommand : public MVCCommand<> {
    Inject<IRuntimeHqModel> _runtimeHqModel{this};
    Inject<IRuntimeUnitModel> _runtimeUnitModel{this};

    void Execute() override;
};

}  // namespace fb
