/*
 * Times a weapon's shots and turns its tuning into the arguments for a projectile. `CanFire` only
 * reads the cooldown, and it is `DoFireEffect` that restarts it, so a holder has to call that for
 * each shot.
 */
#include "game/entities/weapons/base_weapon.h"

#include "engine/core/random.h"
#include "engine/scene/scene_object.h"
#include "engine/time/clock.h"
#include "services/hooks/rewards.h"

namespace fb {

void BaseWeapon::ListFields(Fields& fields) {
    fields("muzzle", muzzle)("weaponVo", weaponVo);
    fields("weaponAimClipOverride", weaponAimClipOverride)("weaponFireClipOverride", weaponFireClipOverride);
    fields("weaponIdleClipOverride", weaponIdleClipOverride)("weaponAimMoveClipOverride", weaponAimMoveClipOverride);
}

void BaseWeapon::OnCreate() { randRangeOffset = Random::Range(weaponVo.randRangOffsetMin, weaponVo.randRangOffsetMax); }

bool BaseWeapon::CanFire(bool isTeamate) const {
    const float haste = isTeamate && PowerReward::isRewarding ? PowerReward::attackSpeed : 1;
    // The factor scales the delay, so a smaller one means faster fire: a delay of 1 second with a
    // factor of 0.5 is over after half a second. The factor is read at each call, so a change also
    // affects a cooldown already running.
    return Time::Now() - _lastFireTime > weaponVo.fireDelay * haste;
}

void BaseWeapon::DoFireEffect() { _lastFireTime = Time::Now(); }

ProjectileSpawnArgsVo BaseWeapon::Shot(int firedTeam) const {
    ProjectileSpawnArgsVo shot;
    shot.bulletPoolKey = weaponVo.bulletKey;
    shot.speed = weaponVo.projectileSpeed;
    shot.muzzleStart = TransformVo(&*muzzle, true);
    shot.damageChance = weaponVo.damageChance;
    shot.damage = weaponVo.damage;
    shot.range = weaponVo.damageRange;
    shot.firedTeam = firedTeam;
    shot.weaponType = weaponVo.weaponType;
    return shot;
}

}  // namespace fb
