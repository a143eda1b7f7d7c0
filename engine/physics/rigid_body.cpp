/*
 * Keeps an object's physical state in a Body that it shares with PhysicsWorld, and tells the world
 * when that state changes. Moves gather in the Body as a request tied to the position they were
 * made from. The explosion goes through the velocity setters, so their rules about dynamic,
 * kinematic and frozen bodies hold for it too.
 */
#include "engine/physics/rigid_body.h"

#include "engine/core/fields.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/scene_object.h"

namespace fb {

RigidBody::RigidBody() : _body(std::make_unique<Body>()) {}

RigidBody::~RigidBody() = default;

void RigidBody::Move(Vec3 displacement) {
    if (!_body->isEnabled) return;
    const Vec3 position = Object()->Position();
    // A request counts only from the position it was made at. At x = 0, moves of 1 and 2 add up to
    // 3 and Position answers 3; once x is set to 5, Position answers 5 and the next move starts
    // from zero.
    if (position != _body->requestedFrom) _body->request = kZero;
    _body->requestedFrom = position;
    _body->request += displacement;
    PhysicsWorld::Get().MarkPending(*_body);
}

Vec3 RigidBody::Position() const {
    const Vec3 position = Object()->Position();
    return position == _body->requestedFrom ? position + _body->request : position;
}

bool RigidBody::IsKinematic() const { return _body->isKinematic; }

void RigidBody::SetKinematic(bool isKinematic) {
    if (std::exchange(_body->isKinematic, isKinematic) == isKinematic) return;
    // Cleared on a change in either direction, so a body that is let go again starts from rest.
    _body->velocity = _body->angularVelocity = kZero;
    PhysicsWorld::Get().Update(*_body);
}

bool RigidBody::DetectsCollisions() const { return _body->detectCollisions; }

void RigidBody::SetDetectCollisions(bool detectsCollisions) {
    if (std::exchange(_body->detectCollisions, detectsCollisions) == detectsCollisions) return;
    PhysicsWorld::Get().Update(*_body);
}

Vec3 RigidBody::Velocity() const { return _body->velocity; }

void RigidBody::SetVelocity(Vec3 velocity) {
    if (_body->isDynamic && !_body->isKinematic) _body->velocity = velocity;
}

Vec3 RigidBody::AngularVelocity() const { return _body->angularVelocity; }

void RigidBody::SetAngularVelocity(Vec3 angularVelocity) {
    if (!_body->isDynamic || _body->isKinematic || _body->freezeRotation) return;
    _body->angularVelocity = ClampLength(angularVelocity, _body->maxAngularVelocity);
}

void RigidBody::AddExplosionImpulse(float force, Vec3 center, float radius, float upwards) {
    constexpr float kSmallestInertia = 0.01f;
    const Collider* collider = Object()->GetInChildren<Collider>();
    const Shape shape = collider ? collider->WorldShape() : Shape::Sphere(Object()->Position(), 0);

    const Vec3 struck = shape.ClosestPoint(center);
    // Falls linearly with the distance to the collider's nearest point: force 10, radius 4,
    // distance 1 and mass 2 give a share of 0.75 and a push of 3.75.
    const float share = radius > 0 ? Clamp01(1 - Distance(center, struck) / radius) : 1;
    const Vec3 away = Normalized(shape.center - (center - kUp * upwards));
    const Vec3 push = (away == kZero ? kUp : away) * (force * share / _body->mass);
    // A rough inertia from the shape's size: a sphere of radius 1 gives 3 / 4. The floor keeps the
    // division below finite when there is no collider and the size is 0.
    const float inertiaPerMass = std::max(kSmallestInertia, SqrLength(shape.halfExtents + shape.radius) / 4);

    SetVelocity(Velocity() + push);
    SetAngularVelocity(AngularVelocity() + Cross(struck - shape.center, push) / inertiaPerMass);
}

void RigidBody::ListFields(Fields& fields) {
    Body& body = *_body;
    fields("isDynamic", body.isDynamic)("isKinematic", body.isKinematic)("detectCollisions", body.detectCollisions);
    fields("mass", body.mass)("useGravity", body.useGravity)("drag", body.drag)("angularDrag", body.angularDrag);
    fields("maxAngularVelocity", body.maxAngularVelocity)("freezeRotation", body.freezeRotation);
    // AddExplosionImpulse divides by the mass.
    fields.Check([&body] { return body.mass > 0 ? "" : "the mass must be above 0"; });
}

void RigidBody::OnCreate() {
    _body->object = Object();
    PhysicsWorld::Get().RebindBelow(*Object());
}

void RigidBody::OnEnable() {
    _body->isEnabled = true;
    PhysicsWorld::Get().Update(*_body);
}

void RigidBody::OnDisable() {
    _body->isEnabled = false;
    _body->velocity = _body->angularVelocity = _body->request = kZero;
    PhysicsWorld::Get().Update(*_body);
}

void RigidBody::OnDestroy() {
    // Set before the world is called. The loop runs until the list is empty, so it relies on
    // Unbind taking the proxy off it.
    _body->isDestroyed = true;
    while (!_body->proxies.empty()) PhysicsWorld::Get().Unbind(*_body->proxies.back());
}

}  // namespace fb
