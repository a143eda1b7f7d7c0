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
#include "game/entities/buildings/unit_stacking_hq_building_mono.h"
#include "game/entities/units/foot_solider.h"
#include "game/entities/units/tank_unit.h"

namespace fb {
namespace {

constexpr float kReAlignSeconds = 1;

/// From the ammo building's level 1 on.
constexpr WeaponType kWeaponOfAmmoLevel[] = {WeaponType::AK, WeaponType::SHOTGUN, WeaponType::FLAMETHROWER,
                                             WeaponType::BAZOOKA};

template <class Unit>
void SendToStandPoint(const UnitVo& record, Vec3 standPoint) {
    Unit* unit = ComponentOf<Unit>(&record);
    if (!unit || unit->IsDead() || unit->MoveToPoint() != kZero) return;
    unit->aiFeatures.aiFlags |= kGuardFlags;
    unit->aiFeatures.usePathFindingIfAvailable = false;
    unit->MoveTo(standPoint, kForward);
}

}  // namespace

void StackedUnitsReAlignerUpdaterCommand::OnUpdate() {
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
            const Vec3 standPoint = grid->GetStandPointFor(i);
            SendToStandPoint<FootSolider>(*units[i], standPoint);
            SendToStandPoint<TankUnit>(*units[i], standPoint);
        }
    }
}

void UpdateStackedUnitsSoldiersWeaponCommand::Execute() {
    if (_hqBuildingVo->buildingType != BuildingType::AMMO_BUILDING) return;
    const auto stack = _runtimeHqModel->GetBuildingByType(BuildingType::SOLIDER_STACK);
    const auto* soldiers = stack ? _unitStackModel->GetAllUnitsIn(stack->id) : nullptr;
    if (!soldiers) return;

    const int level = _hqBuildingVo->buildingStatsVo->buildingLevel;
    for (const auto& soldier : *soldiers) {
        if (soldier->weaponType == WeaponType::MAUSER_RIFLE) continue;
        if (level >= 1 && level <= std::ssize(kWeaponOfAmmoLevel)) soldier->weaponType = kWeaponOfAmmoLevel[level - 1];
        _modelSignals->OnUnitUpdated.Dispatch(soldier);
    }
}

void ClearFriendlyNonStackCombatUnitsCommand::Execute() {
    for (const auto& unit : std::vector(_runtimeUnitModel->AllUnits())) {
        const bool stays = unit->team != kPlayerTeam || unit->unitStatsVo->isControlledByPlayer ||
                           unit->unitType == UnitType::LIFE_SAVER || unit->markedAsInjured ||
                           !_unitStackModel->FindUnitStack(*unit).empty();
        if (!stays) _runtimeUnitModel->RemoveUnit(unit);
    }
}

}  // namespace fb
