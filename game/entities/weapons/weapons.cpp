/*
 * Adds to the plain weapon what is seen when it fires: particles, alternating muzzles, a kicking
 * and spinning barrel, or the recoil of a whole tank. Each `DoFireEffect` calls its base first,
 * which restarts the cooldown, and then starts its own effect. The minigun plays its recoil out in
 * `OnUpdate`, while the cannon leaves it to tweens that `StopRecoil` can cut short.
 */
#include "game/entities/weapons/weapons.h"

#include "engine/render/particle_system.h"
#include "engine/scene/scene_object.h"
#include "engine/time/clock.h"
#include "engine/time/tween.h"

namespace fb {

void ParticleWeapon::ListFields(Fields& fields) {
    BaseWeapon::ListFields(fields);
    fields(_particleKey, _particle);
}

void ParticleWeapon::DoFireEffect() {
    BaseWeapon::DoFireEffect();
    _particle->Play();
}

// MechWeapon

void MechWeapon::ListFields(Fields& fields) {
    BaseWeapon::ListFields(fields);
    fields("muzzle1", muzzle1)("muzzle2", muzzle2)("muzzle1Particle", muzzle1Particle)("muzzle2Particle",
                                                                                       muzzle2Particle);
}

void MechWeapon::OnCreate() {
    BaseWeapon::OnCreate();
    // Matches the first step of the cycle in `DoFireEffect`, which flashes at `muzzle2`.
    muzzle = muzzle2;
}

void MechWeapon::DoFireEffect() {
    BaseWeapon::DoFireEffect();
    if (_fireCount == 0) {
        muzzle2Particle->Play();
        muzzle = muzzle1;
    } else if (_fireCount == 1) {
        muzzle1Particle->Play();
        muzzle = muzzle2;
    }
    _fireCount = (_fireCount + 1) % 3;
}

// MinigunWeapon

namespace {

/// The share of the way back from which a recoil counts as over.
constexpr float kRecovered = 0.9f;

}  // namespace

void MinigunWeapon::ListFields(Fields& fields) {
    ParticleWeapon::ListFields(fields);
    fields("barrel", barrel)("head", head);
}

void MinigunWeapon::OnCreate() {
    ParticleWeapon::OnCreate();
    // Must be saved before `OnEnable` first restores it.
    _headAwakeRot = head->LocalRotation();
}

// A nest out of the pool must not point wherever the last one did.
void MinigunWeapon::OnEnable() { head->SetLocalRotation(_headAwakeRot); }

void MinigunWeapon::OnUpdate() {
    constexpr float kRecoveriesPerSecond = 15;
    constexpr float kRecoil = 0.5f;
    constexpr float kSpinDegreesPerSecond = 360;
    // A recoil starts at 0 and needs 1/15 of a second to reach 1. Halfway, the barrel's parent is
    // still 0.25 behind its rest.
    _barrelLerp = Clamp01(_barrelLerp + kRecoveriesPerSecond * Time::Delta());
    barrel->Parent()->SetLocalPosition(Lerp(-kRecoil * kForward, kZero, _barrelLerp));
    // The barrel thus spins only during the first 0.06 seconds or so after a kick, about 22
    // degrees in all.
    if (_barrelLerp >= kRecovered) return;
    const Quat spin = AngleAxis(kSpinDegreesPerSecond * Time::Delta(), kForward);
    barrel->SetLocalRotation(Normalized(barrel->LocalRotation() * spin));
}

void MinigunWeapon::DoFireEffect() {
    ParticleWeapon::DoFireEffect();
    // A shot that comes before the last recoil is nearly over does not restart it, so quick fire
    // cannot pin the barrel at the back.
    if (_barrelLerp > kRecovered) _barrelLerp = 0;
}

// TankCannon

void TankCannon::ListFields(Fields& fields) {
    ParticleWeapon::ListFields(fields);
    fields("animMuzzle", animMuzzle)("animRoot", animRoot);
}

void TankCannon::DoFireEffect() {
    constexpr float kBarrelKick = 2;
    constexpr float kTiltDegrees = 20;
    ParticleWeapon::DoFireEffect();
    tween::PunchPosition(this, animMuzzle, -kBarrelKick * kForward, 0.5f, 1, 0);
    tween::PunchPosition(this, animRoot, kUp, 1.15f, 1, 0);

    // The body rears away from wherever the barrel points.
    const Vec3 tilt = kTiltDegrees * (Inverse(animRoot->Rotation()) * animMuzzle->Right());
    // The tilt ends at 0.38 seconds, and the opposite turn runs from 0.45 to 1.1. The last tween
    // starts at 1.2 and removes whatever rotation the two relative turns leave over.
    tween::LocalRotateAngles(this, animRoot, -tilt, 0.38f).Relative().Eased(Ease::OutSine);
    tween::LocalRotateAngles(this, animRoot, tilt, 0.65f).Relative().Eased(Ease::OutBounce).After(0.45f);
    tween::LocalRotate(this, animRoot, kNoRotation, 0.5f).After(1.2f);
}

void TankCannon::StopRecoil() {
    // The tweens go first, or they would overwrite the rotation that is reset below.
    tween::Kill(animMuzzle);
    tween::Kill(animRoot);
    animRoot->SetLocalRotation(kNoRotation);
}

}  // namespace fb
