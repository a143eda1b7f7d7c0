#pragma once

#include <memory>

#include "game/core/flow/base_updater_command.h"

// Two lines run across the base. The player gets on as he leaves over one, and off as he comes back.

namespace fb {

class HqBuildingVo;
class IRuntimeHqModel;
class IRuntimeLevelDataModel;
class IRuntimeUnitModel;
class MountHqBuildingMono;
class PlayerSoldier;
struct ModelSignals;
struct MountSignals;

/// The horse's line. Only the moment of crossing counts, and only while the horse's power-up runs.
class MountSpawnerUpdaterCommand : public BaseUpdaterCommand {
    Inject<IRuntimeHqModel> _runtimeHqModel{this};
    Inject<IRuntimeUnitModel> _runtimeUnitModel{this};
    Inject<ModelSignals> _modelSignals{this};
    Handle<PlayerSoldier> _playerSoldier;
    Handle<MountHqBuildingMono> _mountHqBuildingMono;
    bool _isInsideTheSpawnZone = false;

    void OnInit() override;
    void OnUpdate() override;
    void SetMountGrabbed(bool isGrabbed);
};

/// The mech's line, just beyond the rank area. Once the pod is open, being on foot beyond it is enough.
class MechSpawnerUpdaterCommand : public BaseUpdaterCommand {
    Inject<IRuntimeLevelDataModel> _runtimeLevelDataModel{this};
    Inject<IRuntimeHqModel> _runtimeHqModel{this};
    Inject<IRuntimeUnitModel> _runtimeUnitModel{this};
    Inject<MountSignals> _mountSignals{this};
    Handle<PlayerSoldier> _playerSoldier;
    std::shared_ptr<HqBuildingVo> _rankArea;

    void OnInit() override;
    void OnUpdate() override;
};

}  // namespace fb
