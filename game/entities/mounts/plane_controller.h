#pragma once

#include <optional>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace fb {

class Collider;
class RigidBody;

/// Moves the plane's control point, which is its own object, and has the visible plane chase it. In flight that never
/// hovers: it circles a point that stands still.
class PlaneController : public Component {
public:
    /// Above this height the plane flies; at or below it takes off or lands.
    static constexpr float kFlightHeight = 9;

    Handle<RigidBody> attachedRb;
    Handle<Collider> attachedCollider;
    /// The visible plane.
    Handle<SceneObject> planeMovementRoot;
    /// Of the control point, in units a second.
    Vec3 velocity = kZero;
    /// The least share of its speed that the plane keeps in a turn.
    float a = 0.5f;
    /// Speed for each unit of distance to the control point.
    float b = 6;
    /// Degrees a second, in the hardest turn.
    float rotLerp = 360;
    /// The angle off course at which the speed is halved.
    float anlgeDiv = 120;
    bool isControlRootOut = false;

    /// Holds until the next call.
    void Motion(Vec3 dir, float speedMult);
    /// Makes the visible plane a sibling of the control point, and its child again.
    void SetControlRootOut();
    void SetControlRootIn();

    bool DetectCollisions() const;
    void SetDetectCollisions(bool detectCollisions);

    void ListFields(Fields& fields) override;

private:
    void OnEnable() override { _prevPos.reset(); }
    void OnPhysicsStep() override;

    void Chase();
    void Taxi();

    /// Absent until the first step, before which the plane is put in its place.
    std::optional<Vec3> _prevPos;
    Vec3 _lastDir = kZero;
    float _lastSpeed = 0;
};

/// Banks and pitches the plane's model by how its own object moves.
class PlaneAnimation : public Component {
public:
    Handle<SceneObject> visualRoot;
    /// The pitch near the ground.
    float idleAngle = -22.2f;
    /// Degrees of pitch and of roll for each unit a second of climb and of sideslip.
    float velocityYScale = 2;
    float velocityXScale = 2;

    void ListFields(Fields& fields) override;

private:
    void OnEnable() override;
    void OnPhysicsStep() override;

    Quat Attitude() const;

    std::optional<Vec3> _prevPos;
    Vec3 _smoothVelocity = kZero;
};

}  // namespace fb
