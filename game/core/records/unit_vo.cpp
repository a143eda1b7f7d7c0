/*
 * Lists a unit's fields after those of its base, judges whether it is a threat and applies an
 * enemy's placement to it.
 */
#include "game/core/records/unit_vo.h"

#include "game/core/records/level_vo.h"
#include "game/core/records/required_fields.h"

namespace fb {

bool UnitVo::isConsideredThreat() const {
    // One of the four is enough, so a player's unit counts even with the other flags off.
    return canBeTargeted || isCombatUnit || unitStatsVo->isControlledByPlayer || canEngageNonThreatUnits;
}

void UnitVo::ListFields(Fields& fields) {
    BaseGameEntityVo::ListFields(fields);
    fields("unitType", unitType);
    ListRequired(fields, "unitStatsVo", unitStatsVo);
    fields("weaponType", weaponType)("markedAsInjured", markedAsInjured)("isCombatUnit", isCombatUnit);
    fields("canBeTargeted", canBeTargeted)("shouldBeConsideredInCluster", shouldBeConsideredInCluster);
    fields("canEngageNonThreatUnits", canEngageNonThreatUnits)("isLeaderEffect", isLeaderEffect);
}

void UnitVoExt::ApplyPlacementData(UnitVo& unitVo, const EnemyPlacement& enemyPlacement) {
    // For a level's enemies the section's start is already in this position, so it must not be
    // added again.
    unitVo.cachedPosition = enemyPlacement.localPosition;
    unitVo.cachedRotation = enemyPlacement.localRotation;
    unitVo.cachedScale = enemyPlacement.localScale;
    if (enemyPlacement.overrideUnitWeapon != WeaponType::NONE) unitVo.weaponType = enemyPlacement.overrideUnitWeapon;
    // Sets the number alone: maximum and current health stay as they were until something such as
    // `ApplyHealthLevel` changes them.
    if (enemyPlacement.overrideUnitLevel != 0) unitVo.unitStatsVo->unitLevel = enemyPlacement.overrideUnitLevel;
}

}  // namespace fb
