#pragma once

#include "game/entities/mounts/base_player_mount.h"

namespace fb {

class Animator;
class IKControl;
class VehicleController;

/// The walking gun from the drop pod. It faces its target, whichever way it walks.
class MechMount : public BasePlayerMount {
public:
    Handle<Animator> mechAnimator;
    Handle<IKControl> ikControl;
    Handle<VehicleController> vehicleController;
    /// Units a second.
    float speed = 0;

    void Move(Vec3 direction) override;
    void ListFields(Fields& fields) override;

private:
    void OnUpdate() override;
    void OnLateUpdate() override;

    void AimAt(Vec3 point) override { _aimAt = point; }
    void NoTarget() override { SetAiming(false); }
    void NewTarget() override { SetAiming(true); }
    void SetAiming(bool isAiming);

    Vec3 _currentLocalMovement = kZero;
    Vec3 _aimAt = kZero;
    bool _hasTarget = false;
};

}  // namespace fb
