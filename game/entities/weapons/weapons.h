#pragma once

#include <string_view>

#include "game/entities/weapons/base_weapon.h"

namespace fb {

class ParticleSystem;

/// A weapon whose shot is one particle effect. Each kind has its own key for that effect in data.
class ParticleWeapon : public BaseWeapon {
public:
    void DoFireEffect() override;
    void ListFields(Fields& fields) override;

protected:
    explicit ParticleWeapon(std::string_view particleKey) : _particleKey(particleKey) {}

private:
    std::string_view _particleKey;
    Handle<ParticleSystem> _particle;
};

/// A rifle, automatic or not.
class MauserWeapon : public ParticleWeapon {
public:
    MauserWeapon() : ParticleWeapon("muzzleParticle") {}
};

class ShotgunWeapon : public ParticleWeapon {
public:
    ShotgunWeapon() : ParticleWeapon("shotgunParticle") {}
};

class BazookaWeapon : public ParticleWeapon {
public:
    BazookaWeapon() : ParticleWeapon("fireParticle") {}
};

class FlameThrowerWeapon : public ParticleWeapon {
public:
    FlameThrowerWeapon() : ParticleWeapon("flameParticle") {}
};

// These show nothing but their projectile.

class MortarWeapon : public BaseWeapon {};
class HelicopterRocketWeapon : public BaseWeapon {};
class MeleeWeapon : public BaseWeapon {};
class BombWeapon : public BaseWeapon {};

/// The mech's two guns. They flash in turn, and every third shot has no flash.
class MechWeapon : public BaseWeapon {
public:
    Handle<SceneObject> muzzle1, muzzle2;
    Handle<ParticleSystem> muzzle1Particle, muzzle2Particle;

    void DoFireEffect() override;
    void ListFields(Fields& fields) override;

private:
    void OnCreate() override;

    int _fireCount = 0;
};

/// A gun whose barrels jump back and spin with each shot.
class MinigunWeapon : public ParticleWeapon {
public:
    MinigunWeapon() : ParticleWeapon("minigunParticle") {}

    /// It spins, and its parent, which rests at zero, recoils.
    Handle<SceneObject> barrel;
    Handle<SceneObject> head;

    void DoFireEffect() override;
    void ListFields(Fields& fields) override;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;

    Quat _headAwakeRot = kNoRotation;
    /// 0 is fully back, 1 at rest.
    float _barrelLerp = 1;
};

/// A cannon whose shot makes the whole tank hop and rock, for 1.7 s.
class TankCannon : public ParticleWeapon {
public:
    TankCannon() : ParticleWeapon("tankMuzzleParticle") {}

    /// The barrel and the body.
    Handle<SceneObject> animMuzzle, animRoot;

    void DoFireEffect() override;
    /// Brings barrel and body to rest at once.
    void StopRecoil();
    void ListFields(Fields& fields) override;
};

}  // namespace fb
