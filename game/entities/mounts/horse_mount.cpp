/*
 * Runs an animal on the physics step towards the last direction it was given. It turns first, at a
 * limited rate, and then moves along its new forward at a speed that drops the further off course
 * it was. The same turn and speed drive the animator. Disabling clears the direction, speed and
 * lean, so the animal starts again from rest.
 */
#include "game/entities/mounts/horse_mount.h"

#include "engine/animation/animator.h"
#include "engine/physics/rigid_body.h"
#include "engine/time/clock.h"

namespace fb {
namespace {

constexpr AnimatorId kSpeed{"Speed"};
constexpr AnimatorId kTurn{"Turn"};

}  // namespace

void AnimalLocomotion::ListFields(Fields& fields) {
    fields("body", _body)("animator", _animator);
    fields("topSpeed", _topSpeed)("acceleration", _acceleration)("turnSpeed", _turnSpeed);
}

void AnimalLocomotion::OnDisable() {
    _input = kZero;
    _speed = _lean = 0;
}

void AnimalLocomotion::OnPhysicsStep() {
    constexpr float kLeanSharePerSecond = 8;
    const Vec3 wish = WithY(_input, 0);
    const float offCourse = wish == kZero ? 0 : SignedAngle(Object()->Forward(), wish, kUp);
    const float hardestTurn = _turnSpeed * Time::kStep;
    const float turn = std::clamp(offCourse, -hardestTurn, hardestTurn);
    if (turn != 0) Object()->SetRotation(Normalized(AngleAxis(turn, kUp) * Object()->Rotation()));

    // Full speed straight ahead, half at a right angle, and none while it wheels right round.
    const float keenness = (1 + std::cos(offCourse * kRadiansPerDegree)) / 2;
    // At 60 degrees off course the cosine is 0.5 and the keenness 0.75, so a top speed of 12 gives
    // a goal of 9. The acceleration limits slowing down as much as speeding up.
    _speed = MoveTowards(_speed, _topSpeed * Length(wish) * keenness, _acceleration * Time::kStep);
    if (_speed > 0) _body->Move(Object()->Forward() * _speed * Time::kStep);

    // The clamp above keeps this quotient between -1 and 1, and the lean eases towards it rather
    // than jumping.
    _lean = Lerp(_lean, turn / hardestTurn, kLeanSharePerSecond * Time::kStep);
    _animator->SetFloat(kSpeed, _speed / _topSpeed);
    _animator->SetFloat(kTurn, _lean);
}

void HorseMount::ListFields(Fields& fields) {
    BasePlayerMount::ListFields(fields);
    fields("animal", animal);
}

}  // namespace fb
