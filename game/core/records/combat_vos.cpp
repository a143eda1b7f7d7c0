/*
 * Lists the fields of unit orders and weapon tuning, aims a copy of a shot at another entity, and
 * tells whether a cluster still has a living member.
 */
#include "game/core/records/combat_vos.h"

#include <algorithm>

#include "engine/core/fields.h"
#include "game/core/records/unit_vo.h"

namespace fb {

void AIFeaturesVo::ListFields(Fields& fields) {
    fields("aiFlags", aiFlags)("destination", destination)("lookAtUponFinish", lookAtUponFinish);
    fields("usePathFindingIfAvailable", usePathFindingIfAvailable);
    fields("allowAutonomousCombat", allowAutonomousCombat)("prioritizePlayer", prioritizePlayer);
}

void WeaponVo::ListFields(Fields& fields) {
    fields("weaponType", weaponType)("bulletKey", bulletKey)("damageChance", damageChance)("fireDelay", fireDelay);
    fields("damage", damage)("projectileSpeed", projectileSpeed)("damageRange", damageRange)("shootRange", shootRange);
    fields("randRangOffsetMin", randRangOffsetMin)("randRangOffsetMax", randRangOffsetMax)("useArc", useArc);
}

// `targetAsVector` and the muzzle pose keep the values of this shot: the target handle alone
// changes.
ProjectileSpawnArgsVo ProjectileSpawnArgsVo::WithTarget(Handle<BaseEntityMono> otherTarget) const {
    ProjectileSpawnArgsVo shot = *this;
    shot.target = otherTarget;
    return shot;
}

// Asks the stored records, not the unit handles. A member without a record counts as not alive,
// and an empty cluster gives false.
bool UnitClusterVo::doesHaveAnyAliveSoldiers() const {
    return std::ranges::any_of(
        soliders, [](const Member& member) { return member.unitVo && !member.unitVo->unitStatsVo->isDead(); });
}

}  // namespace fb
