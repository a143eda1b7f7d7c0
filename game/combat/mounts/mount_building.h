#pragma once

#include <memory>
#include <vector>

#include "game/core/flow/base_updater_command.h"

// How the mount building comes by its mount.

namespace fb {

class HqBuildingVo;
class IPlayerModel;
class IRuntimeHqModel;
class IRuntimeLevelDataModel;
class MountBuildingVo;
struct ModelSignals;
struct MountSignals;

/// Buys an empty building a new mount as soon as its purse holds the price.
class MountBuildingUpdaterCommand : public BaseUpdaterCommand {
    Inject<IRuntimeHqModel> _runtimeHqModel{this};
    Inject<ModelSignals> _modelSignals{this};
    Inject<MountSignals> _mountSignals{this};
    std::vector<std::shared_ptr<MountBuildingVo>> _mountBuildingVo;

    void OnInit() override;
    void OnUpdate() override;
};

/// Every level-up of the building comes with a free mount.
class EnableMountCommand : public MVCCommand<> {
    Payload<std::shared_ptr<HqBuildingVo>> _hqBuildingVo{this};
    Inject<ModelSignals> _modelSignals{this};

    void Execute() override;
};

/// Makes the mount of the building's new level the player's.
class UpdatePlayerMountCommand : public MVCCommand<> {
    Payload<std::shared_ptr<HqBuildingVo>> _hqBuildingVo{this};
    Inject<IPlayerModel> _playerModel{this};

    void Execute() override;
};

/// Replaces a mount that died within the last two battles. Nothing runs it.
class CheckMountBuildingAvailableMountCommand : public MVCCommand<> {
    Inject<IRuntimeLevelDataModel> _runtimeLevelDataModel{this};
    Inject<IRuntimeHqModel> _runtimeHqModel{this};
    Inject<ModelSignals> _modelSignals{this};

    void Execute() override;
};

}  // namespace fb
