/*
 * Turns a waiting soldier or tank into a guard: the record is resolved to its component, which
 * gets flags and a move order.
 */
#include "game/combat/orders/ai_orders.h"

#include "game/core/rules/component_of.h"
#include "game/entities/units/foot_solider.h"
#include "game/entities/units/tank_unit.h"

namespace fb {

CombatUnit* SendToStandPoint(const UnitVo& unit, Vec3 point) {
    if (unit.unitStatsVo->isDead()) return nullptr;
    const auto send = [point](auto* walker) {
        // Flags are only added, so a unit that already has CAN_MOVE_FOR_COMBAT keeps it.
        walker->aiFeatures.aiFlags |= kGuardFlags;
        walker->aiFeatures.usePathFindingIfAvailable = false;
        walker->MoveTo(point, kForward);
        return walker;
    };
    if (auto* soldier = ComponentOf<FootSolider>(&unit)) return send(soldier);
    if (auto* tank = ComponentOf<TankUnit>(&unit)) return send(tank);
    return nullptr;
}

}  // namespace fb
