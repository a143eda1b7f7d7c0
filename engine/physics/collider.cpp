/*
 * Connects collider components to the physics world through a proxy that each collider owns.
 * Enabling adds the proxy and disabling removes it; changes to fields or pose mark it stale. The
 * subclasses compute their world shape afresh from fields and object on each call.
 */
#include "engine/physics/collider.h"

#include "engine/core/fields.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/scene_object.h"

namespace fb {

Collider::Collider() : _proxy(std::make_unique<Proxy>()) { _proxy->collider = this; }

// Defined here because the header only declares `Proxy`, and deleting it needs the full type.
Collider::~Collider() = default;

void Collider::SetTrigger(bool isTrigger) {
    _isTrigger = isTrigger;
    MarkChanged();
}

void Collider::SetCenter(Vec3 center) {
    _center = center;
    MarkChanged();
}

void Collider::ListFields(Fields& fields) { fields("isTrigger", _isTrigger)("center", _center)("tag", tag); }

void Collider::OnEnable() {
    PhysicsWorld::Get().Add(*_proxy);
    WatchPose(true);
}

// Undoes `OnEnable` in reverse, so no pose change is reported for a removed proxy.
void Collider::OnDisable() {
    WatchPose(false);
    PhysicsWorld::Get().Remove(*_proxy);
}

void Collider::MarkChanged() {
    // Setters may run before the collider is enabled, when its proxy has no id to mark.
    if (_proxy->id != 0) PhysicsWorld::Get().MarkStale(*_proxy);
}

// Sets only position and rotation; each `WorldShape` adds its own extents.
Shape Collider::WorldCenter() const { return {Object()->TransformPoint(_center), Object()->Rotation()}; }

// A mirrored object has negative scales, which must not give negative extents.
Vec3 Collider::AbsoluteScale() const { return glm::abs(Object()->WorldScale()); }

void BoxCollider::SetSize(Vec3 size) {
    _size = size;
    MarkChanged();
}

Shape BoxCollider::WorldShape() const {
    Shape shape = WorldCenter();
    shape.halfExtents = glm::abs(_size) * AbsoluteScale() / 2.f;
    return shape;
}

void BoxCollider::ListFields(Fields& fields) {
    Collider::ListFields(fields);
    fields("size", _size);
}

void SphereCollider::SetRadius(float radius) {
    _radius = radius;
    MarkChanged();
}

Shape SphereCollider::WorldShape() const {
    const Vec3 scale = AbsoluteScale();
    Shape shape = WorldCenter();
    // A sphere can't stretch, so scales of 1, 2 and 3 turn a radius of 0.5 into 1.5.
    shape.radius = std::abs(_radius) * std::max({scale.x, scale.y, scale.z});
    return shape;
}

void SphereCollider::ListFields(Fields& fields) {
    Collider::ListFields(fields);
    fields("radius", _radius);
}

void CapsuleCollider::SetRadius(float radius) {
    _radius = radius;
    MarkChanged();
}

void CapsuleCollider::SetHeight(float height) {
    _height = height;
    MarkChanged();
}

Shape CapsuleCollider::WorldShape() const {
    const Vec3 scale = AbsoluteScale();
    Shape shape = WorldCenter();
    shape.radius = std::abs(_radius) * std::max(scale.x, scale.z);
    // Half of the straight part, without the caps: height 2 and radius 0.5 give 1 - 0.5 = 0.5. A
    // capsule too short for its caps becomes a sphere.
    shape.halfExtents.y = std::max(0.f, _height * scale.y / 2 - shape.radius);
    return shape;
}

void CapsuleCollider::ListFields(Fields& fields) {
    Collider::ListFields(fields);
    fields("radius", _radius)("height", _height);
}

void CharacterController::Move(Vec3 displacement) {
    // Height is dropped before sliding, and the object then moves by what `Slide` returns, not by
    // what was asked.
    const Vec3 way = PhysicsWorld::Get().Slide(GetProxy(), WithY(displacement, 0));
    Object()->SetPosition(Object()->Position() + way);
}

}  // namespace fb
