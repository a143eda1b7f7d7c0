/*
 * Joins units, stacks and stand points: adding picks the building by unit type and stores the unit
 * under its id, and both move commands turn that id back into a building and the unit's index into
 * a point. A unit must therefore be added before it can be moved.
 */
#include "game/economy/updaters/unit_stacking.h"

#include "engine/core/log.h"
#include "game/combat/orders/ai_orders.h"
#include "game/core/models/unit_stack_model.h"
#include "game/economy/base_queries.h"
#include "game/entities/buildings/unit_stacking_hq_building_mono.h"
#include "game/entities/units/combat_unit.h"

namespace fb {
namespace {

std::shared_ptr<HqBuildingVo> StackFor(const IRuntimeHqModel& hq, UnitType unitType) {
    switch (unitType) {
        case UnitType::FOOT_SOLIDER: return hq.GetBuildingByType(BuildingType::SOLIDER_STACK);
        case UnitType::TANK: return hq.GetBuildingByType(BuildingType::TANK_STACK);
        default: return nullptr;
    }
}

const UnitStackingHqBuildingMono* FindStack(const IRuntimeHqModel& hq, const std::string& id) {
    return BuildingVoExt::HasValidDataForGameplay<UnitStackingHqBuildingMono>(hq.GetBuildingById(id),
                                                                              /*logError=*/true);
}

}  // namespace

void AddUnitToStackCommand::Execute(std::shared_ptr<UnitVo> unit) {
    // Null comes from an unlisted unit type as well as from a missing building, so the error
    // covers both.
    if (const auto stack = StackFor(*_runtimeHqModel, unit->unitType))
        _unitStackModel->AddUnitStack(unit, stack->id);
    else
        Log::Error("There is no stacker building present for {0}", EnumName(unit->unitType));
}

void MoveUnitToStackPositionCommand::Execute(std::shared_ptr<UnitVo> unit) {
    const std::string stackId = _unitStackModel->FindUnitStack(*unit);
    // An unstacked unit has an empty id and is passed over in silence, while FindStack asks for an
    // error to be logged when an id has no usable building.
    const auto* stack = stackId.empty() ? nullptr : FindStack(*_runtimeHqModel, stackId);
    if (!stack) return;
    const Vec3 point = stack->GetStandPointFor(_unitStackModel->FindUnitPositionInStack(*unit));
    if (CombatUnit* sent = SendToStandPoint(*unit, point)) sent->AllowAutonomousCombat(false);
}

void MoveAllUnitsToCorrectStackPositionCommand::Execute() {
    for (const auto& [stackId, units] : _unitStackModel->GetAllUnits()) {
        const auto* stack = FindStack(*_runtimeHqModel, stackId);
        if (!stack) continue;
        // The index in the list is the unit's place. Unlike the single move, this command does not
        // call AllowAutonomousCombat.
        for (int index = 0; index < std::ssize(units); ++index)
            SendToStandPoint(*units[index], stack->GetStandPointFor(index));
    }
}

}  // namespace fb
