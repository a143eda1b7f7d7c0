/*
 * Compares the player's z with a line in the base on every update, and has him mounted or
 * dismounted according to his side of it. The horse's line runs the attach and detach commands
 * itself and notes in the building's record whether the mount is taken. The mech's line only sends
 * signals and leaves the mounting to their listeners. Buildings and player are looked up once in
 * OnInit, but positions are read afresh each time.
 */
#include "game/combat/mounts/spawn_lines.h"

#include "engine/core/log.h"
#include "game/combat/mounts/riding.h"
#include "game/core/models/runtime_level_data_model.h"
#include "game/core/models/runtime_unit_model.h"
#include "game/core/signals/model_signals.h"
#include "game/core/signals/mount_signals.h"
#include "game/economy/base_queries.h"
#include "game/entities/buildings/mount_hq_building_mono.h"
#include "game/entities/mounts/base_mount.h"
#include "game/entities/units/player_soldier.h"
#include "services/hooks/rewards.h"

namespace fb {
namespace {

MountType RiddenBy(const PlayerSoldier& player) {
    // Being on foot is reported as NONE, so the callers can compare types without testing for a
    // missing mount.
    return player.currentMount ? player.currentMount->mountType : MountType::NONE;
}

}  // namespace

void MountSpawnerUpdaterCommand::OnInit() {
    _playerSoldier = FindPlayerSoldier(*_runtimeUnitModel);
    _mountHqBuildingMono = FindHqComponent<MountHqBuildingMono>(*_runtimeHqModel, BuildingType::MOUNT_BUILDING);
    // OnUpdate uses both handles without testing them, so the updater only stays if both were
    // found.
    if (_playerSoldier && _mountHqBuildingMono) return;
    Log::Error("Cant Run MountSpawnerUpdaterCommand ");
    Remove();
}

void MountSpawnerUpdaterCommand::OnUpdate() {
    // This return also skips the last line of the method, so the remembered side of the line stays
    // unchanged while no mount is present or interaction is disabled.
    if (!_mountHqBuildingMono->mountBuildingVo->isMountPresent || _playerSoldier->forceDisableInteraction) return;
    // With the building at z = 12 and a distance of 3 the line lies at 15, and a step from 14.8 to
    // 15.2 is a crossing.
    const float line = _mountHqBuildingMono->Object()->Position().z + _mountHqBuildingMono->spawnMountDistance;
    const float z = _playerSoldier->Object()->Position().z;
    const MountType ridden = RiddenBy(*_playerSoldier);

    if (ridden == MountType::NONE) {
        // A player already beyond the line when the power-up starts gets no horse: the remembered
        // side is true, and he has to come back and cross again.
        if (z > line && !_isInsideTheSpawnZone && HorseReward::isRewarding) {
            commandBinder->RunCommand<AttachPlayerCurrentMountCommand>();
            SetMountGrabbed(true);
        }
    } else if (z < line && ridden != MountType::PLANE && ridden != MountType::MECH) {
        // Plane and mech are exempt from this line; the mech has its own in
        // MechSpawnerUpdaterCommand.
        commandBinder->RunCommand<DetachPlayerCurrentMountCommand>();
        SetMountGrabbed(false);
    }
    // Set after the tests above, so that they compare the present position with the side found by
    // the previous update.
    _isInsideTheSpawnZone = z > line;
}

void MountSpawnerUpdaterCommand::SetMountGrabbed(bool isGrabbed) {
    _mountHqBuildingMono->mountBuildingVo->isMountGrabbed = isGrabbed;
    _modelSignals->OnHqBuildingUpdated.Dispatch(_mountHqBuildingMono->mountBuildingVo);
}

void MechSpawnerUpdaterCommand::OnInit() {
    _rankArea = RequireBuilding(*_runtimeHqModel, BuildingType::RANK_AREA);
    _playerSoldier = FindPlayerSoldier(*_runtimeUnitModel);
}

void MechSpawnerUpdaterCommand::OnUpdate() {
    constexpr float kLineBeyondRankArea = 1;
    const RuntimeLevelDataVo& level = *_runtimeLevelDataModel->runtimeLevelDataVo();
    // The unlock flag is set by the drop pod's hand-over. Until then neither the rank area nor the
    // player is looked at.
    if (!level.hasUnlockedMechForThisLevel || level.hasUnlockedMechDestroyedForThisLevel) return;

    const float line = _rankArea->gameObjectRef->Position().z + kLineBeyondRankArea;
    const float z = _playerSoldier->Object()->Position().z;
    const MountType ridden = RiddenBy(*_playerSoldier);
    // One who hangs under his parachute, or lies dead, rides nothing either.
    const bool canBoard = !_playerSoldier->forceDisableInteraction && !_playerSoldier->IsDead();
    // No crossing is remembered here, so the signal is repeated on each update for as long as he
    // stays beyond the line without a mount. Exactly on the line, neither signal is sent.
    if (ridden == MountType::NONE && z > line && canBoard)
        _mountSignals->OnPlayerInsideMechSpawnZone.Dispatch();
    else if (ridden == MountType::MECH && z < line)
        _mountSignals->OnPlayerOutsideMechSpawnZone.Dispatch();
}

}  // namespace fb
