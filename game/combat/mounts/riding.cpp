/*
 * Puts the player on mounts and takes him off again, creating the mount's unit on the way up and
 * removing it on the way down. Both attach commands detach first, spawn through the shared base
 * class and announce the mount last. A mount's death uses the same detach, after OnMountKilled has
 * been sent. The mech's health outlives its unit in the player model: detaching stores it, and the
 * next mech reads it back.
 */
#include "game/combat/mounts/riding.h"

#include <array>

#include "engine/core/log.h"
#include "game/core/models/config_models.h"
#include "game/core/models/game_model.h"
#include "game/core/models/player_model.h"
#include "game/core/models/runtime_hq_model.h"
#include "game/core/models/runtime_level_data_model.h"
#include "game/core/models/runtime_unit_model.h"
#include "game/core/records/hq_building_vos.h"
#include "game/core/signals/model_signals.h"
#include "game/core/signals/mount_signals.h"
#include "game/entities/mounts/base_mount.h"
#include "game/entities/units/player_soldier.h"

namespace fb {
namespace {

struct GroundMount {
    MountType type;
    PoolKey key;
    std::string_view name;
};

// Only the types listed here can be spawned by AttachPlayerCurrentMountCommand, which treats a
// type without a row as an error. The name is the one given to the cloned unit.
constexpr std::array<GroundMount, 4> kGroundMounts{{
    {MountType::HORSE, PoolKey::Mount_Horse_1, "Horsy"},
    {MountType::MOTORCYCLE, PoolKey::Mount_Motorcycle_1, "Motorcycle"},
    {MountType::JEEP, PoolKey::Mount_Jeep_1, "Jeepy"},
    {MountType::MOTORCYCLE_SINGLE, PoolKey::Mount_MotorcycleSingle_1, "MotorcycleSingle"},
}};

// Being below zero, this fails the health > 0 test in AttachMechMountToPlayerCommand, so the mech
// after a dead one keeps the full health it was spawned with.
constexpr int kNoStoredHealth = -1;

}  // namespace

PlayerSoldier* FindPlayerSoldier(const IRuntimeUnitModel& units) {
    const auto player = units.GetPlayer();
    return player && player->gameObjectRef ? player->gameObjectRef->Get<PlayerSoldier>() : nullptr;
}

// Getting on

BaseMount* BaseAttachMountCommand::SpawnMountUnder(PlayerSoldier& player, PoolKey key, std::string_view name) {
    const auto unitTemplate = entityDataModel->GetDataFor<UnitVo>(key);
    if (!unitTemplate) return nullptr;
    // The entity data is a template, so the mount gets a record of its own, and healing or damage
    // applies to that.
    const auto unit = EntityVoExt::CloneNewInstance(unitTemplate, name);
    unit->unitStatsVo->Heal(unit->unitStatsVo->maxHealth);
    runtimeUnitModel->AddUnit(unit);

    // The object is required right after AddUnit, so the unit must have its scene object by the
    // time that call returns.
    auto* mount = unit->gameObjectRef->Require<BaseMount>();
    // The mount is moved to the player before he is attached, so that he gets on where he stands.
    mount->Object()->SetPose(player.Object()->Position(), player.Object()->Rotation());
    mount->AttachDriver(&player);
    return mount;
}

BaseMount& BaseAttachMountCommand::RequireMountUnder(PlayerSoldier& player, PoolKey key, std::string_view name) {
    if (BaseMount* mount = SpawnMountUnder(player, key, name)) return *mount;
    throw std::invalid_argument(fmt::format("The entity data has no unit {}", EnumName(key)));
}

void AttachPlayerCurrentMountCommand::Execute() {
    PlayerSoldier* player = FindPlayerSoldier(*runtimeUnitModel);
    if (!player) return;
    // Detaching must come before the spawn: for a player who rides, it ends by removing every unit
    // of type MOUNT, which would include the new one.
    commandBinder->RunCommand<DetachPlayerCurrentMountCommand>();
    _playerModel->SetCurrentMount(MountType::HORSE);

    const MountType type = _playerModel->currentMount();
    const auto kind = std::ranges::find(kGroundMounts, type, &GroundMount::type);
    BaseMount* mount = kind == kGroundMounts.end() ? nullptr : SpawnMountUnder(*player, kind->key, kind->name);
    // Nothing is announced in this case, and the player, already detached from any earlier mount,
    // stays on foot.
    if (!mount) return Log::Error("AttachPlayerCurrentMountCommand UnitVo Null For {}", EnumName(type));
    mountSignals->OnAttachCurrentPlayerMount.Dispatch(mount);
}

void AttachMechMountToPlayerCommand::Execute() {
    PlayerSoldier* player = FindPlayerSoldier(*runtimeUnitModel);
    if (!player) return;
    commandBinder->RunCommand<DetachPlayerCurrentMountCommand>();
    // This has to follow the detach, which in the idle state clears the vicinity and the aiming
    // flag and would undo what is set here.
    EngageAllEnemies(*player);

    BaseMount& mech = RequireMountUnder(*player, PoolKey::Mount_Mech_1, "Mech");
    // A mech left at 340 health comes back with 340. A stored value of zero or less leaves it at
    // the full health from SpawnMountUnder.
    if (const int health = _playerModel->lastMountHealth(); health > 0) {
        mech.Stats().SetHealth(health);
        // Setting the record again shows the damage that it now has.
        mech.SetVo(mech.GetUnitVo());
    }
    mountSignals->OnAttachCurrentPlayerMount.Dispatch(&mech);
}

void AttachMechMountToPlayerCommand::EngageAllEnemies(PlayerSoldier& player) {
    player.ClearVicinity();
    for (const auto& unit : runtimeUnitModel->AllUnits()) {
        // Team 0 is the player's side here. Units that cannot fight, are dead or have no scene
        // object are of no use as targets either.
        if (unit->team == 0 || !unit->isCombatUnit || unit->unitStatsVo->isDead() || !unit->gameObjectRef) continue;
        if (auto* enemy = unit->gameObjectRef->Get<BaseUnitMono>()) player.AddUnitToVicinity(enemy);
    }
    player.GetUnitVo()->canEngageNonThreatUnits = true;
    player.aiFeatures.aiFlags |= AIFlags::CAN_AIM;
    player.AllowAutonomousCombat(true);
}

// Getting off

void DetachPlayerCurrentMountCommand::Execute() {
    PlayerSoldier* player = FindPlayerSoldier(*_runtimeUnitModel);
    const Handle<BaseMount> mount = player ? player->currentMount : nullptr;
    if (!mount) return;

    mount->DetachCurrentDriver();
    // The health is stored now because the last step of this command removes the unit together
    // with its stats.
    if (mount->mountType == MountType::MECH)
        _playerModel->SetLastMountHealth(mount->IsDead() ? kNoStoredHealth : mount->Stats().currentHealth());
    _mountSignals->OnDetachCurrentPlayerMount.Dispatch(mount);

    // This reverses what EngageAllEnemies switched on, but only between battles. In any other
    // state the player keeps his targets and goes on fighting on foot.
    if (_gameModel->Status().Has(GameStatus::ON_IDLE)) {
        player->ClearVicinity();
        player->GetUnitVo()->canEngageNonThreatUnits = false;
        player->aiFeatures.aiFlags &= ~AIFlags::CAN_AIM;
        player->AllowAutonomousCombat(false);
    }
    // Removal comes last, so that listeners to the detach signal still get a mount that is in the
    // model.
    commandBinder->RunCommand<ClearAnyMountIfPresentCommand>();
}

void ClearAnyMountIfPresentCommand::Execute() {
    // Held by value, since RemoveUnit changes the model's units during the loop.
    const auto units = _runtimeUnitModel->AllUnits();
    for (const auto& unit : units)
        if (unit->unitType == UnitType::MOUNT) _runtimeUnitModel->RemoveUnit(unit);
}

// Dying

void KillPlayerCurrentMountCommand::Execute(std::shared_ptr<UnitVo> unit) {
    if (unit->unitType != UnitType::MOUNT || !unit->gameObjectRef) return;
    const Handle<BaseMount> mount = unit->gameObjectRef->Get<BaseMount>();
    if (!mount) return;

    _mountSignals->OnMountKilled.Dispatch(mount);
    if (const auto building = _runtimeHqModel->GetBuildingByType<MountBuildingVo>(BuildingType::MOUNT_BUILDING))
        building->isMountGrabbed = false;
    commandBinder->RunCommand<DetachPlayerCurrentMountCommand>();
    if (mount->mountType == MountType::HORSE) OnHorseStop();
}

void MountKilledCommand::Execute() {
    if (_baseMount->mountType == MountType::PLANE) return;
    RuntimeLevelDataVo& level = *_runtimeLevelDataModel->runtimeLevelDataVo();
    // A mech unlocked in this level has come from a pod, not from the mount building, so only the
    // level's flags are reset and the building's record stays as it is. With the unlock flag down,
    // the mech's line does nothing until another hand-over sets it.
    if (_baseMount->mountType == MountType::MECH && level.hasUnlockedMechForThisLevel) {
        level.hasUnlockedMechDestroyedForThisLevel = false;
        level.hasUnlockedMechForThisLevel = false;
        level.hasGenerateMechForThisLevel = false;
        return;
    }

    const auto building = _runtimeHqModel->GetBuildingByType<MountBuildingVo>(BuildingType::MOUNT_BUILDING);
    if (!building) return;
    building->isMountPresent = false;
    // The round is kept so that CheckMountBuildingAvailableMountCommand can tell how long ago the
    // mount died.
    building->lastMountKilledCombatRound = level.combatCount;
    _modelSignals->OnHqBuildingUpdated.Dispatch(building);
}

}  // namespace fb
