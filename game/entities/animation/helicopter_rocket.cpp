/*
 * Flies a rocket that steers towards a point and tells the listener above it when it starts and
 * where it lands. Fire sets the flight up, OnUpdate moves the rocket each frame, and SetFlying is
 * the one switch for state, visual and trail. A flight ends by hitting something, by running out
 * of time or by being disabled, and only the first of these reaches OnRocketHit.
 */
#include "game/entities/animation/helicopter_rocket.h"

#include "engine/core/random.h"
#include "engine/physics/physics.h"
#include "engine/render/particle_system.h"
#include "engine/scene/scene_object.h"
#include "engine/time/clock.h"

namespace fb {
namespace {

constexpr float kSteerSharePerSecond = 2;
/// Until then it passes through everything, and so clears the helicopter.
constexpr float kArmingSeconds = 0.1f;
constexpr float kLongestFlightSeconds = 5;
constexpr float kFeelerLength = 1;

}  // namespace

void HelicopterRocket::ListFields(Fields& fields) {
    fields("particleSystem", _particleSystem)("layerMask", layerMask)("visual", visual);
}

void HelicopterRocket::OnCreate() { _rocketHitListener = Object()->GetInParent<IRocketHitListener>(); }

void HelicopterRocket::Fire(Vec3 start, Vec3 targetPoint, float speed, bool randomizeDirection) {
    _position = start;
    Object()->SetPosition(start);
    _target = targetPoint;
    _speed = speed;
    _randomizeDirection = randomizeDirection;
    _fireTime = Time::Now();
    SetFlying(true);
    if (_rocketHitListener) _rocketHitListener->OnRocketStartFire();
}

void HelicopterRocket::SetFlying(bool isFlying) {
    _hasFired = isFlying;
    if (visual) visual->SetActive(isFlying);
    if (isFlying)
        _particleSystem->Play();
    else
        _particleSystem->Stop();
}

void HelicopterRocket::OnUpdate() {
    if (!_hasFired) return;
    // A target at the exact origin counts as none, and the rocket then keeps its direction.
    if (_target != kZero) {
        const Vec3 way = _target - _position;
        // Scaling by the distance keeps the scatter equally wide in angle, near and far.
        const Vec3 wobble = _randomizeDirection ? Random::InsideUnitSphere() * Length(way) : kZero;
        _dir = Lerp(_dir, Normalized(way + wobble), kSteerSharePerSecond * Time::Delta());
    }
    // The blend above changes the length of _dir, so it is normalized here to hold the speed.
    _position += Normalized(_dir) * _speed * Time::Delta();
    Object()->SetPose(_position, LookRotation(_dir));
    // Stands before the arming check, so the ground counts from the first frame.
    if (_position.y < 0) return Hit(_position);

    const float age = Time::Now() - _fireTime;
    if (age < kArmingSeconds) return;
    if (age > kLongestFlightSeconds) return SetFlying(false);
    if (const auto hit = physics::Raycast(_position, Normalized(_dir), kFeelerLength, layerMask)) Hit(hit->point);
}

void HelicopterRocket::Hit(Vec3 point) {
    SetFlying(false);
    if (_rocketHitListener) _rocketHitListener->OnRocketHit(point);
}

}  // namespace fb
