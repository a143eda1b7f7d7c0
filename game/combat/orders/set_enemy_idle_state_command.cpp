/*
 * Collects the player and his side's helicopters into one list, then gives that list and guard
 * orders to every unit outside the player's team that has a CombatUnit component.
 */
#include "game/combat/orders/set_enemy_idle_state_command.h"

#include "game/combat/orders/ai_orders.h"
#include "game/core/enums/teams.h"
#include "game/core/models/runtime_unit_model.h"
#include "game/core/rules/component_of.h"
#include "game/entities/units/foot_solider.h"

namespace fb {

void SetEnemyIdleStateCommand::Execute() {
    std::vector<BaseUnitMono*> intruders{ComponentOf<BaseUnitMono>(_runtimeUnitModel->GetPlayer())};
    for (const auto& unit : _runtimeUnitModel->AllUnits())
        if (unit->team == kPlayerTeam && unit->unitType == UnitType::HELICOPTER)
            intruders.push_back(ComponentOf<BaseUnitMono>(unit));

    for (const auto& unit : _runtimeUnitModel->AllUnits()) {
        auto* enemy = unit->team != kPlayerTeam ? ComponentOf<CombatUnit>(unit) : nullptr;
        if (!enemy) continue;
        enemy->AddUnitsToVicinity(intruders);
        AIFeaturesVo& orders = enemy->aiFeatures;
        // Chasing is taken out before the guard flags go in; CAN_AIM | CAN_MOVE_FOR_COMBAT becomes
        // CAN_MOVE | CAN_AIM | CAN_ATTACK.
        orders.aiFlags = (orders.aiFlags & ~AIFlags::CAN_MOVE_FOR_COMBAT) | kGuardFlags;
        orders.allowAutonomousCombat = true;
        orders.prioritizePlayer = true;
        // StartCombatCommand turns physics on again when the soldier's cluster is attacked.
        if (auto* soldier = dynamic_cast<FootSolider*>(enemy)) soldier->SetPhysicsEnabled(false);
    }
}

}  // namespace fb
