#pragma once

#include <memory>
#include <string>

#include "engine/physics/shape.h"
#include "engine/scene/component.h"

namespace fb {

class Collider;
struct Proxy;

/// For a component that wants the trigger contacts of the colliders on its own object. A contact is between a trigger
/// and any other collider, at least one of them with a body. Both sides hear of it, inside the physics step: all exits
/// first, then all enters. Switching a collider off ends its contacts without an exit.
class ITriggerListener {
public:
    virtual void OnTriggerEnter(Collider* /*other*/) {}
    virtual void OnTriggerExit(Collider* /*other*/) {}

protected:
    ~ITriggerListener() = default;
};

/// For a component, beside a solid collider or its body, that wants to know when that starts to touch another solid.
/// It must be there by the time the collider is enabled.
class ICollisionListener {
public:
    /// `other` is null when a dynamic body hits the ground.
    virtual void OnCollisionEnter(Collider* other) = 0;

protected:
    ~ICollisionListener() = default;
};

/// A volume that follows its object's pose and scale, on that object's layer. It is solid unless it is a trigger, and
/// belongs to the nearest `RigidBody` at or above its object, if there is one. `SetEnabled` switches it off and on.
class Collider : public Component {
public:
    Collider();
    ~Collider() override;

    bool IsTrigger() const { return _isTrigger; }
    void SetTrigger(bool isTrigger);
    const Vec3& Center() const { return _center; }
    void SetCenter(Vec3 center);

    /// Where it is now, also while it is switched off.
    virtual Shape WorldShape() const = 0;
    Bounds WorldBounds() const { return WorldShape().WorldBounds(); }

    void ListFields(Fields& fields) override;

    /// A label for listeners to tell colliders apart by.
    std::string tag;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnPoseChanged() override { MarkChanged(); }

    void MarkChanged();
    /// A point at the collider's centre, turned like its object.
    Shape WorldCenter() const;
    Vec3 AbsoluteScale() const;
    Proxy& GetProxy() const { return *_proxy; }

private:
    friend class PhysicsWorld;

    std::unique_ptr<Proxy> _proxy;
    Vec3 _center = kZero;
    bool _isTrigger = false;
};

/// A box. Its size is its full width, height and depth.
class BoxCollider : public Collider {
public:
    const Vec3& Size() const { return _size; }
    void SetSize(Vec3 size);

    Shape WorldShape() const override;
    void ListFields(Fields& fields) override;

private:
    Vec3 _size = kOne;
};

/// A sphere. It grows with the largest of the three scales.
class SphereCollider : public Collider {
public:
    float Radius() const { return _radius; }
    void SetRadius(float radius);

    Shape WorldShape() const override;
    void ListFields(Fields& fields) override;

private:
    float _radius = 0.5f;
};

/// A capsule along the local y axis. Its height includes both caps.
class CapsuleCollider : public Collider {
public:
    float Radius() const { return _radius; }
    void SetRadius(float radius);
    float Height() const { return _height; }
    void SetHeight(float height);

    Shape WorldShape() const override;
    void ListFields(Fields& fields) override;

private:
    float _radius = 0.5f;
    float _height = 2;
};

/// A capsule that walks without a body: it slides along walls, and movers give way to it.
class CharacterController : public CapsuleCollider {
public:
    /// Moves the object at once, on the flat.
    void Move(Vec3 displacement);
};

}  // namespace fb
