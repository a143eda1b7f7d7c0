/*
 * Walks a mech through its vehicle controller and turns its body separately, towards the target if
 * it has one and otherwise along its velocity. The base update calls the target hooks, which store
 * the aim point and the flag that the turn then reads. The late update converts the velocity into
 * animator values.
 */
#include "game/entities/mounts/mech_mount.h"

#include "engine/animation/animator.h"
#include "engine/animation/rig.h"
#include "engine/time/clock.h"
#include "game/entities/movement/vehicle_controller.h"

namespace fb {
namespace {

constexpr AnimatorId kVelocityX{"VelocityX"};
constexpr AnimatorId kVelocityY{"VelocityY"};
constexpr AnimatorId kIsWalking{"IsWalking"};
constexpr AnimatorId kIsAiming{"IsAiming"};

}  // namespace

void MechMount::ListFields(Fields& fields) {
    BasePlayerMount::ListFields(fields);
    fields("mechAnimator", mechAnimator)("ikControl", ikControl);
    fields("vehicleController", vehicleController)("speed", speed);
}

void MechMount::Move(Vec3 direction) { vehicleController->Motion(direction, speed); }

void MechMount::OnUpdate() {
    // Runs first, so that the turn below already uses this frame's target and aim point.
    BasePlayerMount::OnUpdate();
    TurnTowards(_hasTarget ? _aimAt - Object()->Position() : vehicleController->velocity);
}

void MechMount::OnLateUpdate() {
    constexpr float kSlowestWalk = 0.5f;
    constexpr float kSharePerSecond = 7.5f;
    const Vec3 velocity = vehicleController->velocity;
    // Undoing the body's rotation gives the movement relative to the way it faces: a mech backing
    // straight away from the target it faces gets a z of -1. Only the direction is left, not the
    // speed.
    const Vec3 movement = Normalized(Inverse(Object()->Rotation()) * velocity);
    _currentLocalMovement = Lerp(_currentLocalMovement, movement, kSharePerSecond * Time::Delta());

    // Judged by the velocity itself, because the normalized movement no longer tells slow from
    // fast.
    mechAnimator->SetBool(kIsWalking, Length(velocity) > kSlowestWalk);
    // Unlike a soldier's, the mech's X is forward.
    mechAnimator->SetFloat(kVelocityX, _currentLocalMovement.z);
    mechAnimator->SetFloat(kVelocityY, _currentLocalMovement.x);
}

void MechMount::SetAiming(bool isAiming) {
    constexpr float kAimingSpineDegrees = 24;
    constexpr float kRestingSpineDegrees = 44;
    _hasTarget = isAiming;
    // The flag, the spine and the animator change together here, so that body, rig and animation
    // agree on whether the mech is aiming.
    ikControl->spineRotation = AngleAxis(isAiming ? kAimingSpineDegrees : kRestingSpineDegrees, kUp);
    mechAnimator->SetBool(kIsAiming, isAiming);
}

}  // namespace fb
