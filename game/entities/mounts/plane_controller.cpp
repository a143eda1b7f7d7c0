/*
 * Flies a plane in two parts: a rigid body that obeys the steering directly, and a movement root
 * that follows it. While the root is a child of the body's object it is carried along; once let
 * out, it chases the body above flight height and eases after it lower down. A separate animation
 * component measures its own object's motion and tilts the visible model to match.
 */
#include "game/entities/mounts/plane_controller.h"

#include "engine/core/fields.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scene_object.h"
#include "engine/time/clock.h"

namespace fb {

void PlaneController::ListFields(Fields& fields) {
    fields("attachedRb", attachedRb)("attachedCollider", attachedCollider)("planeMovementRoot", planeMovementRoot);
    fields("a", a)("b", b)("rotLerp", rotLerp)("anlgeDiv", anlgeDiv);
}

bool PlaneController::DetectCollisions() const { return attachedRb->DetectsCollisions(); }

void PlaneController::SetDetectCollisions(bool detectCollisions) { attachedRb->SetDetectCollisions(detectCollisions); }

// Only stores the request. The physics step applies it, and goes on doing so every step until
// another call replaces it.
void PlaneController::Motion(Vec3 dir, float speedMult) {
    _lastDir = dir;
    _lastSpeed = speedMult;
}

// Makes the root a sibling of this object, so that the object's moves no longer carry it, and
// starts it from the same position.
void PlaneController::SetControlRootOut() {
    planeMovementRoot->SetParent(Object()->Parent());
    planeMovementRoot->SetPosition(Object()->Position());
    isControlRootOut = true;
}

void PlaneController::SetControlRootIn() {
    planeMovementRoot->SetParent(Object());
    // The local pose counts from the parent, so it is reset only after the parent is set. The root
    // snaps back onto the control point.
    planeMovementRoot->SetLocalPosition(kZero);
    planeMovementRoot->SetLocalRotation(kNoRotation);
    isControlRootOut = false;
}

void PlaneController::OnPhysicsStep() {
    const Vec3 step = _lastDir * Time::kStep * _lastSpeed;
    if (step != kZero) attachedRb->Move(step);
    const Vec3 position = attachedRb->Position();
    // Measured from positions and not from the input. The first step has no earlier position, so
    // the difference, and with it the velocity, is zero.
    velocity = (position - _prevPos.value_or(position)) / Time::kStep;
    _prevPos = position;

    // A plane that is still carried by its control point has nothing to chase.
    if (isControlRootOut && Object()->Position().y > kFlightHeight)
        Chase();
    else
        Taxi();
}

void PlaneController::Chase() {
    constexpr float kSlowest = 10;
    constexpr float kFastest = 100;
    SceneObject& plane = *planeMovementRoot;
    const Vec3 controlPoint = Object()->Position();

    Vec3 to = WithY(controlPoint - plane.Position(), 0);
    // Right above or below the control point there is no direction to it, so the plane keeps its
    // own heading.
    if (to == kZero) to = plane.Forward();
    // The pace is 1 with the nose on the control point and falls as the angle grows: with an
    // anlgeDiv of 90, being 90 degrees off gives 90 / 180 = 0.5. The field a is its floor.
    const float pace = std::max(anlgeDiv / (Angle(plane.Forward(), to) + anlgeDiv), a);
    // The slower the pace, the harder the turn. With a at 0.8, a pace of 0.8 turns at the full
    // rotLerp and a pace of 1 at three quarters of it. An a of at least 0.5 keeps the rate from
    // going below zero.
    const float turnRate = rotLerp * (2 * a - pace) / a;
    plane.SetRotation(RotateTowards(plane.Rotation(), LookRotation(to), Time::kStep * turnRate));

    // The speed grows with the distance, so a plane left behind catches up. With a pace of 1 and b
    // at 2, a distance of 30 gives 60, while a distance of 2 gives 4 and is raised to 10, so the
    // plane keeps flying even close to its goal.
    const float flightSpeed = std::clamp(pace * Length(to) * b, kSlowest, kFastest);
    // The chase is worked out flat, and the height is copied from the control point.
    plane.SetPosition(WithY(plane.Position() + plane.Forward() * Time::kStep * flightSpeed, controlPoint.y));
}

void PlaneController::Taxi() {
    constexpr float kSharePerSecond = 5.5f;
    SceneObject& plane = *planeMovementRoot;
    // A root that is still a child already moves with its parent, so only its rotation is set
    // here.
    if (isControlRootOut)
        plane.SetPosition(Lerp(plane.Position(), attachedRb->Position(), Time::kStep * kSharePerSecond));
    // Without flat movement there is no heading, and the plane keeps the rotation it had.
    if (const Vec3 heading = Normalized(WithY(velocity, 0)); heading != kZero) plane.SetRotation(LookRotation(heading));
}

void PlaneAnimation::ListFields(Fields& fields) {
    fields("visualRoot", visualRoot)("idleAngle", idleAngle);
    fields("velocityYScale", velocityYScale)("velocityXScale", velocityXScale);
}

void PlaneAnimation::OnEnable() {
    // Forgets the last position, so that a plane enabled again elsewhere does not take the jump
    // for a burst of speed.
    _prevPos.reset();
    _smoothVelocity = kZero;
}

void PlaneAnimation::OnPhysicsStep() {
    constexpr float kSharePerSecond = 10;
    constexpr float kDegreesPerSecond = 360;
    const Vec3 position = Object()->Position();
    const Vec3 velocity = (position - _prevPos.value_or(position)) / Time::kStep;
    _prevPos = position;
    _smoothVelocity = Lerp(_smoothVelocity, velocity, Time::kStep * kSharePerSecond);
    visualRoot->SetRotation(RotateTowards(visualRoot->Rotation(), Attitude(), Time::kStep * kDegreesPerSecond));
}

Quat PlaneAnimation::Attitude() const {
    constexpr float kSlowestCourse = 0.01f;
    // In the plane's own axes, y is its climb and x its sideways slip.
    const Vec3 local = Inverse(Object()->Rotation()) * _smoothVelocity;
    // Low down, the nose rests at the idle angle, and rising and sinking change it alike. With an
    // idle angle of 12 and a scale of 2, a vertical speed of 3 either way leaves 6 degrees.
    if (Object()->Position().y <= PlaneController::kFlightHeight)
        return LookRotation(Object()->Forward()) * AngleAxis(idleAngle - std::abs(local.y) * velocityYScale, kRight);

    const Vec3 course = WithY(_smoothVelocity, 0);
    // The product applies from right to left: roll from the slip, then pitch from the climb, then
    // the turn onto the course. A flat speed below 0.01 gives no usable course, so the object's
    // forward stands in.
    return LookRotation(Length(course) < kSlowestCourse ? Object()->Forward() : course) *
           AngleAxis(local.y * velocityYScale, kRight) * AngleAxis(local.x * velocityXScale, kForward);
}

}  // namespace fb
