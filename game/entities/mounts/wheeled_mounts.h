#pragma once

#include "engine/time/tween.h"
#include "game/entities/mounts/base_player_mount.h"

namespace fb {

class Animator;
class VehicleController;

/// A mount with an engine, which faces the way that it rolls.
class WheeledMount : public BasePlayerMount {
public:
    /// Units a second.
    float speed = 0;

    void Move(Vec3 direction) override;
    void ListFields(Fields& fields) override;

private:
    void OnUpdate() override;

    Handle<VehicleController> _vehicleController;
};

/// A motorcycle, with or without a sidecar.
class MotorcycleMount : public WheeledMount {};

/// A jeep with two gunners. It kills the enemies that it runs into, at the cost of some health and speed.
class JeepMount : public WheeledMount, public ICollisionListener {
public:
    Handle<Animator> shooterSoldierLeft, shooterSoldierRight;

    void ListFields(Fields& fields) override;

private:
    void OnCreate() override;
    void OnDisable() override { _slowDownTween.Kill(); }
    void OnCollisionEnter(Collider* other) override;

    void AimAt(Vec3 point) override;
    void NoTarget() override;
    void NewTarget() override;
    void OnFired() override;

    void SlowDown();

    float _awakeSpeed = 0;
    Tween _slowDownTween;
};

}  // namespace fb
