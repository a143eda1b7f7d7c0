#pragma once

#include <memory>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace fb {

struct Body;

/// Lets the physics move an object, with the colliders at and below it. Writing the object's pose teleports it.
///
/// By default it is a mover, as every unit is: no gravity, momentum or spin. It goes where `Move` asks, is pushed
/// sideways out of solids and other movers (the lighter gives way more), and keeps its pivot from sinking through the
/// ground at y = 0 or through the top of what it stands on.
///
/// With "isDynamic" it falls, tumbles and bounces off the ground and off solids other than movers.
///
/// Fields: isDynamic, isKinematic, detectCollisions, mass; when dynamic also useGravity, drag, angularDrag,
/// maxAngularVelocity (radians a second) and freezeRotation.
class RigidBody : public Component {
public:
    RigidBody();
    ~RigidBody() override;

    /// Asks for a move in the next physics step. Requests add up; writing the object's position cancels them.
    void Move(Vec3 displacement);
    /// The object's position plus the moves asked for.
    Vec3 Position() const;

    bool IsKinematic() const;
    /// Nothing pushes a kinematic body. A dynamic one stops dead and stays solid. A mover counts as being carried, and
    /// is no longer in anybody's way; triggers and queries still find it.
    void SetKinematic(bool isKinematic);

    bool DetectsCollisions() const;
    /// When off, neither solids, triggers nor queries find its colliders. The trigger contacts that it has stay as they
    /// are until it is on again.
    void SetDetectCollisions(bool detectsCollisions);

    // For a dynamic body that is not kinematic. Any other stays at rest.

    Vec3 Velocity() const;
    void SetVelocity(Vec3 velocity);
    /// About the world's axes, in radians a second. It is capped at "maxAngularVelocity".
    Vec3 AngularVelocity() const;
    void SetAngularVelocity(Vec3 angularVelocity);
    /// Throws it away from `center` with an impulse that falls from `force` to nothing at `radius`. The push seems to
    /// come from `upwards` below the centre, and so lifts.
    void AddExplosionImpulse(float force, Vec3 center, float radius, float upwards);

    void ListFields(Fields& fields) override;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class PhysicsWorld;

    std::unique_ptr<Body> _body;
};

}  // namespace fb
