/*
 * Keeps the waiting army in order through three commands that share the unit models. The
 * re-aligner is called on each update and walks the stacks, while the other two do their work in a
 * single pass, one handing out weapons and the other thinning out the unit list. A stack's id is
 * also the id of the building that holds it, and a unit's index in its stack is its place on that
 * building's grid.
 */
#include "game/combat/updaters/stacked_units.h"

#include "engine/time/clock.h"
#include "game/combat/orders/ai_orders.h"
#include "game/core/enums/teams.h"
#include "game/core/models/game_model.h"
#include "game/core/models/runtime_hq_model.h"
#include "game/core/models/runtime_unit_model.h"
#include "game/core/models/unit_stack_model.h"
#include "game/core/rules/building_rules.h"
#include "game/core/rules/component_of.h"
#include "game/core/signals/model_signals.h"
#include "game/economy/base_queries.h"
#include "game/entities/buildings/unit_stacking_hq_building_mono.h"
#include "game/entities/units/combat_unit.h"

namespace fb {
namespace {

constexpr float kReAlignSeconds = 1;

}  // namespace

void StackedUnitsReAlignerUpdaterCommand::OnUpdate() {
    // With the last pass at 10.0, a call at 11.0 still returns and one at 11.1 runs. Time spent
    // out of idle counts too.
    if (!gameModel->Status().Has(GameStatus::ON_IDLE) || Time::Now() - _lastCheckTime <= kReAlignSeconds) return;
    _lastCheckTime = Time::Now();
    ReAlign();
}

void StackedUnitsReAlignerUpdaterCommand::ReAlign() {
    for (const auto& [stackId, units] : _unitStackModel->GetAllUnits()) {
        const auto* grid = BuildingVoExt::HasValidDataForGameplay<UnitStackingHqBuildingMono>(
            _runtimeHqModel->GetBuildingById(stackId), /*logError=*/true);
        if (!grid) continue;
        for (int i = 0; i < std::ssize(units); ++i) {
            const auto* unit = ComponentOf<CombatUnit>(units[i]);
            // A target other than zero means that the unit is under way, so its order stands.
            if (unit && unit->MoveToPoint() == kZero) SendToStandPoint(*units[i], grid->GetStandPointFor(i));
        }
    }
}

void UpdateStackedUnitsSoldiersWeaponCommand::Execute() {
    if (_hqBuildingVo->buildingType != BuildingType::AMMO_BUILDING) return;
    const auto stack = _runtimeHqModel->GetBuildingByType(BuildingType::SOLIDER_STACK);
    const auto* soldiers = stack ? _unitStackModel->GetAllUnitsIn(stack->id) : nullptr;
    if (!soldiers) return;

    const auto weapon = WeaponOfAmmoLevel(_hqBuildingVo->buildingStatsVo->buildingLevel);
    for (const auto& soldier : *soldiers) {
        // Soldiers with this weapon keep it, and no update is raised for them.
        if (soldier->weaponType == WeaponType::MAUSER_RIFLE) continue;
        if (weapon) soldier->weaponType = *weapon;
        _modelSignals->OnUnitUpdated.Dispatch(soldier);
    }
}

void ClearFriendlyNonStackCombatUnitsCommand::Execute() {
    // Walks a copy, because RemoveUnit changes the model's own list during the loop.
    for (const auto& unit : std::vector(_runtimeUnitModel->AllUnits())) {
        const bool stays = unit->team != kPlayerTeam || unit->unitStatsVo->isControlledByPlayer ||
                           unit->unitType == UnitType::LIFE_SAVER || unit->markedAsInjured ||
                           !_unitStackModel->FindUnitStack(*unit).empty();
        if (!stays) _runtimeUnitModel->RemoveUnit(unit);
    }
}

}  // namespace fb
