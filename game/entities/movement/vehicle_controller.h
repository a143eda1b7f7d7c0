#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace fb {

class RigidBody;

/// Drives a vehicle's body for as long as it is told to every frame, and measures how fast it really goes.
class VehicleController : public Component {
public:
    Handle<RigidBody> attachedRb;
    /// Units a second, over the last frame. A teleport counts as movement.
    Vec3 velocity = kZero;

    /// Holds until the end of the frame in which a physics step first applies it.
    void Motion(Vec3 dir, float speedMult);

    bool DetectCollisions() const;
    void SetDetectCollisions(bool detectCollisions);

    void ListFields(Fields& fields) override;

protected:
    void OnUpdate() override;

private:
    void OnPhysicsStep() override;
    void OnLateUpdate() override;

    Vec3 _prevPos = kZero;
    Vec3 _lastDir = kZero;
    float _lastSpeed = 0;
    bool _hasFixedLoopRunedOnce = false;
    bool _hasGivenCommand = false;
};

/// A vehicle controller that also bobs the body and spins the rotor.
class HelicopterController : public VehicleController {
public:
    Handle<SceneObject> propellerRoot, helicopterRoot;

    void ListFields(Fields& fields) override;

private:
    void OnUpdate() override;
};

}  // namespace fb
