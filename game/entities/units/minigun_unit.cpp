/*
 * Runs the gun nest as a switch between looking out and sweeping fire, with _lastEnemySeenTime as
 * the link. Spot sets that time and starts a swing towards the enemy; once the swing is over,
 * Sweep turns the gun to and fro and renews the time with each unit it hits. When 0.8 seconds pass
 * without a hit, the nest goes back to Spot.
 */
#include "game/entities/units/minigun_unit.h"

#include "game/entities/animation/unit_animation.h"
#include "game/entities/weapons/base_weapon.h"

namespace fb {
namespace {

/// How long it sweeps on after last spotting or hitting anyone.
constexpr float kAlertSeconds = 0.8f;
constexpr float kSwingSeconds = 0.5f;
/// It swings this far past the enemy, so that the first sweep comes back across him.
constexpr float kSwingPastDegrees = 15;
constexpr float kSweepDegreesPerSecond = 65;
constexpr float kSweepSeconds = 0.4f;
constexpr float kLineOfFireRadius = 0.5f;
constexpr int kMostUnitsHit = 3;
constexpr float kTracerLength = 8;

}  // namespace

void MinigunUnit::ListFields(Fields& fields) {
    InfantryUnit::ListFields(fields);
    fields("gunRoot", gunRoot)("enemyLayerMask", enemyLayerMask);
}

void MinigunUnit::SetVo(std::shared_ptr<BaseGameEntityVo> vo) {
    InfantryUnit::SetVo(std::move(vo));
    unitAnimation->PlayIdle();
}

void MinigunUnit::OnUnitDied() {
    unitAnimation->PlayDead();
    InfantryUnit::OnUnitDied();
}

void MinigunUnit::UpdateTick() {
    if (IsDead() || !aiFeatures.allowAutonomousCombat) return;
    // The time starts at 0, so in the clock's first 0.8 seconds an enemy would seem to have just
    // been seen; the test for more than 0 below prevents a sweep then. The tween is tested because
    // both it and Sweep turn gunRoot.
    const float quietSeconds = Time::Now() - _lastEnemySeenTime;
    if (quietSeconds > kAlertSeconds && ShouldFindNewTarget())
        Spot();
    else if (quietSeconds < kAlertSeconds && !_initialRotateTween.IsActive() && _lastEnemySeenTime > 0)
        Sweep();
}

void MinigunUnit::Spot() {
    const BaseUnitMono* enemy = FindClosestTarget();
    if (!enemy) return;
    // The swing lasts longer than kSweepSeconds, so the first sweep that may fire already finds
    // its leg over and turns back towards the enemy.
    _lastEnemySeenTime = _lastRotateTime = Time::Now();
    _aimRotationDir = 1;
    const Vec3 direction = Normalized(WithY(enemy->Object()->Position() - gunRoot->Position(), 0));
    const Quat past = LookRotation(AngleAxis(kSwingPastDegrees, kUp) * direction);
    _initialRotateTween = tween::Rotate(this, gunRoot, past, kSwingSeconds).Eased(Ease::Linear);
}

void MinigunUnit::Sweep() {
    const float turn = _aimRotationDir * kSweepDegreesPerSecond * Time::Delta();
    // Normalized each time, because rounding errors in repeated products would slowly spoil the
    // rotation.
    gunRoot->SetLocalRotation(Normalized(gunRoot->LocalRotation() * AngleAxis(turn, kUp)));
    if (!CanFire()) return;

    BaseWeapon* weapon = EquippedWeapon();
    const auto hits = physics::SphereCast(gunRoot->Position(), kLineOfFireRadius, gunRoot->Forward(), weapon->Range(),
                                          enemyLayerMask, _raycastHitBuffer);
    if (Time::Now() - _lastRotateTime > kSweepSeconds) {
        _aimRotationDir = -_aimRotationDir;
        _lastRotateTime = Time::Now();
    }
    // With nobody in line it still fires a harmless tracer, which does not renew the alert.
    if (hits.empty()) {
        FireEmptyProjectile(gunRoot->Position() + kTracerLength * gunRoot->Forward());
        weapon->DoFireEffect();
    }
    int shots = 0;
    for (const RayHit& hit : hits) {
        auto* unit = hit.collider->Object()->Get<BaseUnitMono>();
        // A collider without a unit neither uses up one of the three shots nor renews the alert.
        if (!unit) continue;
        _lastEnemySeenTime = Time::Now();
        weapon->DoFireEffect();
        FireProjectileToCurrentTarget(unit);
        if (++shots == kMostUnitsHit) break;
    }
}

void MinigunUnit::FireEmptyProjectile(Vec3 point) {
    ProjectileSpawnArgsVo shot = PlainShot();
    shot.targetAsVector = point;
    shot.damageChance = 0;
    shot.damage = 0;
    SpawnProjectile(shot);
}

}  // namespace fb
