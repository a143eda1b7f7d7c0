/*
 * Turns the helicopter towards its target, fires volleys of rockets and makes each landing into a
 * shot that does the damage. Attack either turns or starts FireVolley, and the handle kept in
 * _fireRoutine makes CanFire refuse until that routine has ended, pause included. The rockets are
 * given only a start, a point and a speed; damage is worked out in OnRocketHit.
 */
#include "game/entities/units/helicopter_unit.h"

#include "engine/audio/audio_source.h"
#include "engine/core/random.h"
#include "engine/render/particle_system.h"
#include "game/entities/movement/vehicle_controller.h"
#include "game/entities/weapons/base_weapon.h"

namespace fb {

void HelicopterUnit::ListFields(Fields& fields) {
    VehicleUnit::ListFields(fields);
    fields("helicopterController", helicopterController)("rockets", rockets);
    fields("burstFireCount", burstFireCount)("burstProjectileDelay", burstProjectileDelay);
    fields("deathSound", deathSound)("rotorSound", rotorSound)("fireSound", fireSound)("deathParticle", deathParticle);
    // FireVolley takes rocket i for shot i, so six rockets with a burst of eight would run out at
    // the seventh shot.
    fields.Check(
        [this] { return std::ssize(rockets) < burstFireCount ? "there are too few rockets for a volley" : ""; });
}

VehicleController& HelicopterUnit::Controller() const { return *helicopterController; }

void HelicopterUnit::OnGetFromPool() {
    VehicleUnit::OnGetFromPool();
    _fireRoutine.Stop();
}

void HelicopterUnit::OnUnitVoSet(const std::shared_ptr<BaseGameEntityVo>& vo) {
    VehicleUnit::OnUnitVoSet(vo);
    deathSound->Stop();
    rotorSound->Play();
}

void HelicopterUnit::OnUnitDied() {
    VehicleUnit::OnUnitDied();
    rotorSound->Stop();
    StartRoutine(Burn());
}

Routine HelicopterUnit::Burn() {
    constexpr int kBlasts = 5;
    for (int i = 0; i < kBlasts; ++i) {
        deathSound->Play();
        deathParticle->Play();
        co_await Seconds{Random::Range(0.3f, 1.f)};
    }
}

// Only the flat distance counts: hovering 10 above the destination is an arrival.
bool HelicopterUnit::IsArrivedToDestination() const {
    constexpr float kArrivalDistance = 1;
    return Length(WithY(aiFeatures.destination - Object()->Position(), 0)) < kArrivalDistance;
}

// Leaning on the present heading keeps it from spinning when it hovers right over its target.
Vec3 HelicopterUnit::AimDirection(Vec3 point) const { return DirectionTo(point + Object()->Forward()); }

bool HelicopterUnit::IsAimed() const {
    constexpr float kToleranceDegrees = 10;
    return aimAt && Angle(Object()->Forward(), AimDirection(aimAt->Position())) < kToleranceDegrees;
}

bool HelicopterUnit::CanFire() const { return VehicleUnit::CanFire() && _fireRoutine.IsDone(); }

// Needs a currentTarget. Its position is read once, so the whole volley goes to the ground around
// where the target stood at the start, even if it moves on.
void HelicopterUnit::Attack() {
    constexpr float kDegreesPerSecond = 180;
    const Vec3 target = currentTarget->Object()->Position();
    if (!IsAimed()) return TurnTowards(AimDirection(target), kDegreesPerSecond);
    if (!CanFire()) return;
    EquippedWeapon()->DoFireEffect();
    _fireRoutine = StartRoutine(FireVolley(target));
}

// With the defaults, eight waits of 0.05 seconds and the pause of 2 put the next volley at least
// 2.4 seconds after this one began.
Routine HelicopterUnit::FireVolley(Vec3 center) {
    constexpr float kScatter = 5;
    constexpr float kPauseSeconds = 2;
    fireSound->Play();
    for (int i = 0; i < burstFireCount; ++i) {
        const Vec3 point = WithY(center + kScatter * Random::InsideUnitSphere(), 0);
        rockets.at(i)->Fire(WeaponMuzzle()->Position(), point, EquippedWeapon()->weaponVo.projectileSpeed, true);
        co_await Seconds{burstProjectileDelay};
    }
    co_await Seconds{kPauseSeconds};
}

void HelicopterUnit::OnRocketHit(Vec3 point) {
    constexpr int kRocketDamageFactor = 2;
    ProjectileSpawnArgsVo shot = PlainShot();
    shot.muzzleStart = TransformVo(point, kNoRotation, kOne, true);
    shot.targetAsVector = point;
    // Cut to a whole number only after the full product: a factor of 1.25 and a base of 15 give
    // 1.25 * 2 * 15 = 37.5, so 37.
    shot.damage = static_cast<int>(DamageFactor() * kRocketDamageFactor * shot.damage);
    SpawnProjectile(shot);
}

}  // namespace fb
