#pragma once

#include <vector>

#include "game/entities/animation/helicopter_rocket.h"
#include "game/entities/units/vehicle_unit.h"

namespace fb {

class AudioSource;
class HelicopterController;
class ParticleSystem;

/// The attack helicopter. It fires volleys of rockets at the ground around its target, and each one that lands
/// becomes an exploding shot.
class HelicopterUnit : public VehicleUnit, public HelicopterRocket::IRocketHitListener {
public:
    Handle<HelicopterController> helicopterController;
    /// At least `burstFireCount`.
    std::vector<Handle<HelicopterRocket>> rockets;
    int burstFireCount = 8;
    /// Seconds between two rockets of a volley.
    float burstProjectileDelay = 0.05f;
    Handle<SceneObject> aimAt;
    Handle<AudioSource> deathSound, rotorSound, fireSound;
    Handle<ParticleSystem> deathParticle;

    bool IsAimed() const;
    bool IsArrivedToDestination() const override;
    /// Not during a volley, nor in the pause after it.
    bool CanFire() const override;

    void OnRocketHit(Vec3 point) override;
    void OnRocketStartFire() override {}
    void OnGetFromPool() override;
    void ListFields(Fields& fields) override;

private:
    void OnUnitVoSet(const std::shared_ptr<BaseGameEntityVo>& vo) override;
    void OnUnitDied() override;
    VehicleController& Controller() const override;
    WeaponType MainWeapon() const override { return WeaponType::HELICOPTER_ROCKET_EXPLOSION; }
    void SetAimAt(SceneObject* target) override { aimAt = target; }
    void Attack() override;

    Vec3 AimDirection(Vec3 point) const;
    Routine FireVolley(Vec3 center);
    Routine Burn();

    RoutineHandle _fireRoutine;
};

}  // namespace fb
