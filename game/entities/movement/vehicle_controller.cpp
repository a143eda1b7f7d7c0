/*
 * Turns commands into physics steps and keeps each command until a step has used it. Motion stores
 * it, OnPhysicsStep moves the body by it, and OnLateUpdate drops it once a step has run, while
 * OnUpdate measures velocity from the change in position. The helicopter adds its bobbing and
 * rotor spin on top.
 */
#include "game/entities/movement/vehicle_controller.h"

#include "engine/core/fields.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scene_object.h"
#include "engine/time/clock.h"

namespace fb {

void VehicleController::ListFields(Fields& fields) { fields("attachedRb", attachedRb); }

bool VehicleController::DetectCollisions() const { return attachedRb->DetectsCollisions(); }

void VehicleController::SetDetectCollisions(bool detectCollisions) {
    attachedRb->SetDetectCollisions(detectCollisions);
}

void VehicleController::Motion(Vec3 dir, float speedMult) {
    _lastDir = dir;
    _lastSpeed = speedMult;
    _hasGivenCommand = true;
    // If this controller has had its turn in the present step, or in this frame, the command waits for the next.
    _hasFixedLoopRunedOnce = false;
}

void VehicleController::OnPhysicsStep() {
    _hasFixedLoopRunedOnce = true;
    const Vec3 step = _lastDir * Time::kStep * _lastSpeed;
    if (step != kZero) attachedRb->Move(step);
}

void VehicleController::OnUpdate() {
    // With no time passed there is nothing to divide by, so the last velocity stays.
    if (Time::Delta() == 0) return;
    const Vec3 position = Object()->Position();
    velocity = (position - _prevPos) / Time::Delta();
    _prevPos = position;
}

void VehicleController::OnLateUpdate() {
    // A frame can be shorter than a physics step: in a frame without one the command survives, and
    // in a frame with several each of them applies it.
    if (!_hasGivenCommand || !_hasFixedLoopRunedOnce) return;
    _hasGivenCommand = _hasFixedLoopRunedOnce = false;
    _lastDir = kZero;
    _lastSpeed = 0;
}

void HelicopterController::ListFields(Fields& fields) {
    VehicleController::ListFields(fields);
    fields("propellerRoot", propellerRoot)("helicopterRoot", helicopterRoot);
}

void HelicopterController::OnUpdate() {
    constexpr float kRotorDegreesPerSecond = 2160;
    VehicleController::OnUpdate();
    helicopterRoot->SetLocalPosition(kUp * std::sin(Time::Now()));
    const Quat turn = AngleAxis(kRotorDegreesPerSecond * Time::Delta(), kUp);
    // Rounding errors would add up over many small turns, so the result is normalized each time. A
    // frame of 0.02 s adds 43.2 degrees.
    propellerRoot->SetLocalRotation(Normalized(propellerRoot->LocalRotation() * turn));
}

}  // namespace fb
