/*
 * Switches the power and shield effects on and off. The start commands show an effect on the
 * player and then raise their event, while the stop commands hide it and raise nothing. Power also
 * covers the soldiers of team 0.
 */
#include "services/power_ups/power_up_commands.h"

#include "engine/scene/scene_object.h"
#include "game/combat/mounts/riding.h"
#include "game/core/models/runtime_unit_model.h"
#include "game/entities/units/foot_solider.h"
#include "game/entities/units/player_soldier.h"
#include "services/hooks/debug_options.h"

namespace fb {

namespace {

/// Null while the level has no player.
PlayerSoldier* FindPlayer(const IRuntimeUnitModel& units) {
    PlayerSoldier* player = FindPlayerSoldier(units);
    // A found player is also stored for other code. When none is found, the stored one is left as
    // it was.
    if (player) DebugOptions::_playerSoldier = player;
    return player;
}

void SetArmyPowerEffect(const IRuntimeUnitModel& units, bool isShown) {
    for (const auto& unit : units.AllUnits()) {
        const UnitStatsVo& stats = *unit->unitStatsVo;
        // The player's unit is skipped because the commands set its effect themselves.
        if (unit->team != 0 || stats.isDead() || !unit->isCombatUnit || stats.isControlledByPlayer) continue;
        if (auto* soldier = unit->gameObjectRef ? unit->gameObjectRef->Get<FootSolider>() : nullptr)
            soldier->SetPowerEffect(isShown);
    }
}

}  // namespace

void PowerCommand::Execute() {
    PlayerSoldier* player = FindPlayer(*_runtimeUnitModel);
    // Without a player no event is raised either, so the button's countdown does not start.
    if (!player) return;
    player->SetPowerEffect(true);
    SetArmyPowerEffect(*_runtimeUnitModel, true);
    OnPowerExecute();
}

void StopPowerCommand::Execute() {
    // The army's aura is hidden even when the level has no player.
    if (PlayerSoldier* player = FindPlayer(*_runtimeUnitModel)) player->SetPowerEffect(false);
    SetArmyPowerEffect(*_runtimeUnitModel, false);
}

void ShieldCommand::Execute() {
    PlayerSoldier* player = FindPlayer(*_runtimeUnitModel);
    if (!player) return;
    player->SetShieldEffect(true);
    OnPowerExecute();
}

void StopShieldCommand::Execute() {
    if (PlayerSoldier* player = FindPlayer(*_runtimeUnitModel)) player->SetShieldEffect(false);
}

void HorseCommand::Execute() { OnPowerExecute(); }

void PlayerReviveWithPowerCommand::OnRevived() { DebugOptions::power(); }

}  // namespace fb
