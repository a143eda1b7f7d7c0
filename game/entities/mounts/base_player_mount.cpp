/*
 * Seats a driver on a ground mount and fires its weapons at the target which that driver has
 * chosen. Each update reads the driver's target, tells subclasses through hooks when one is gained
 * or lost, lets them aim, and then fires the weapons that are ready. One flag remembers whether a
 * target is held, so the hook for losing it runs only after the one for gaining it.
 */
#include "game/entities/mounts/base_player_mount.h"

#include <utility>

#include "engine/time/clock.h"
#include "game/entities/mounts/seating.h"
#include "game/entities/units/player_soldier.h"
#include "game/entities/weapons/base_weapon.h"
#include "services/hooks/rewards.h"

namespace fb {

void BasePlayerMount::ListFields(Fields& fields) {
    BaseMount::ListFields(fields);
    fields("ridePoint", ridePoint)("mountWeapons", mountWeapons);
    fields("doCombat", doCombat)("ignorePlayerCanAttack", ignorePlayerCanAttack);
}

void BasePlayerMount::AttachDriver(PlayerSoldier* playerSoldier) {
    constexpr float kDriverHeight = 0.05f;
    if (HasDriver()) return;
    currentDriver = playerSoldier;
    SeatDriver(*playerSoldier, this, {.anchor = Object(), .anchorOffset = kUp * kDriverHeight, .ridePoint = ridePoint});
}

void BasePlayerMount::DetachCurrentDriver() {
    if (!HasDriver()) return;
    // Closes a target still held, so that the next driver's first target counts as new again.
    LoseTarget();
    // The handle is emptied before the call runs, so the mount already counts as free while the
    // driver is being unseated.
    UnseatDriver(*std::exchange(currentDriver, nullptr));
}

void BasePlayerMount::OnUpdate() {
    if (!doCombat || !HasDriver()) return;
    if (!currentDriver->aiFeatures.canAttack() && !ignorePlayerCanAttack) return;
    BaseUnitMono* target = currentDriver->currentTarget;
    if (!target) return LoseTarget();

    // The exchange sets the flag and returns its old value, so the hook runs only in the first
    // frame with a target. Going straight from one target to another does not run it again.
    if (!std::exchange(hasAlreadyDetectATarget, true)) NewTarget();
    AimAt(target->Object()->Position());
    for (BaseWeapon* weapon : mountWeapons)
        if (weapon->CanFire(Record().team == 0)) Fire(*weapon, *target);
}

void BasePlayerMount::LoseTarget() {
    if (std::exchange(hasAlreadyDetectATarget, false)) NoTarget();
}

void BasePlayerMount::Fire(BaseWeapon& weapon, BaseUnitMono& target) {
    weapon.DoFireEffect();
    OnFired();

    ProjectileSpawnArgsVo shot = weapon.Shot(currentDriver->GetUnitVo()->team);
    shot.target = &target;
    shot.targetAsVector = target.Object()->Position();
    shot.useArc = weapon.weaponVo.useArc;
    // The reward strengthens shots from mounts of team 0 only, and the result is cut to a whole
    // number: 7 damage at a power of 1.5 becomes 10.
    if (PowerReward::isRewarding && Record().team == 0)
        shot.damage = static_cast<int>(PowerReward::power * shot.damage);
    SpawnProjectile(shot);
}

void BasePlayerMount::TurnTowards(Vec3 heading) {
    constexpr float kDegreesPerSecond = 1080;
    constexpr float kShortestHeading = 0.01f;
    const Vec3 flat = WithY(heading, 0);
    if (Length(flat) <= kShortestHeading) return;
    // The turn is capped by frame time: a frame of 1/60 second allows 18 degrees, so facing right
    // about takes some ten frames.
    Object()->SetRotation(RotateTowards(Object()->Rotation(), LookRotation(flat), kDegreesPerSecond * Time::Delta()));
}

}  // namespace fb
