/*
 * Derives two visual motions from how a vehicle moves: the sway of its body and the spin of its
 * wheels. The sway runs in the physics step and the wheels turn once a frame.
 */
#include "game/entities/vehicles/vehicle_motions.h"

#include "engine/core/fields.h"
#include "engine/scene/scene_object.h"
#include "engine/time/clock.h"
#include "game/entities/movement/vehicle_controller.h"

namespace fb {

void VelocityBasedCarAnimation::ListFields(Fields& fields) {
    fields("springConstant", springConstant)("dragRatio", dragRatio);
}

void VelocityBasedCarAnimation::OnEnable() {
    _virtualBall.reset();
    // Both are cleared together, since a difference between them would show up as a sudden
    // acceleration in the first step.
    _virtualBallVelocity = _virtualBallPrevVelocity = kZero;
}

void VelocityBasedCarAnimation::OnPhysicsStep() {
    constexpr float kPitchPerAcceleration = -0.1f;
    constexpr float kRollPerAcceleration = 0.2f;
    constexpr float kDegreesPerSecond = 180;
    SceneObject& body = *Object();
    if (!_virtualBall) _virtualBall = body.Position();

    // The spring pulls the ball back to the body. With a constant of 50, a gap of 0.1 and a step
    // of 0.02, the velocity changes by 0.1. The ball then moves by the new velocity, before drag
    // takes its share.
    _virtualBallVelocity -= springConstant * (*_virtualBall - body.Position()) * Time::kStep;
    *_virtualBall += _virtualBallVelocity * Time::kStep;
    _virtualBallVelocity -= _virtualBallVelocity * dragRatio * Time::kStep;
    const Vec3 acceleration =
        Inverse(body.Rotation()) * (_virtualBallVelocity - _virtualBallPrevVelocity) / Time::kStep;
    _virtualBallPrevVelocity = _virtualBallVelocity;

    // Built on the parent's heading and not on the body's own rotation, so that sway does not pile
    // up from step to step. An acceleration of 20 along z pitches by -2 degrees, and 20 along x
    // rolls by 4.
    const Quat sway = LookRotation(body.Parent()->Forward()) *
                      AngleAxis(acceleration.z * kPitchPerAcceleration, kRight) *
                      AngleAxis(acceleration.x * kRollPerAcceleration, kForward);
    body.SetRotation(RotateTowards(body.Rotation(), sway, Time::kStep * kDegreesPerSecond));
}

void WheelRotator::ListFields(Fields& fields) {
    fields("vehicleController", _vehicleController)("wheelRoots", wheelRoots);
    fields("localRotationAxis", localRotationAxis)("wheelRadius", wheelRadius);
}

void WheelRotator::OnUpdate() {
    const float radians = Length(_vehicleController->velocity) / (wheelRadius * 2 * kPi) * Time::Delta();
    const Quat turn = AngleAxis(radians / kRadiansPerDegree, localRotationAxis);
    // Normalized each time, because rounding errors in a long chain of products would slowly
    // distort the rotation.
    for (SceneObject* wheel : wheelRoots) wheel->SetLocalRotation(Normalized(wheel->LocalRotation() * turn));
}

}  // namespace fb
