#pragma once

#include <optional>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace fb {

class VehicleController;

/// Sways a vehicle's body on its springs, by how a ball that is tied to it is thrown about. The parent gives the
/// heading.
class VelocityBasedCarAnimation : public Component {
public:
    float springConstant = 0;
    float dragRatio = 0;

    void ListFields(Fields& fields) override;

private:
    void OnEnable() override;
    void OnPhysicsStep() override;

    /// Absent until the first step, before which a pooled vehicle is put in its place.
    std::optional<Vec3> _virtualBall;
    Vec3 _virtualBallVelocity = kZero;
    Vec3 _virtualBallPrevVelocity = kZero;
};

/// Spins wheels with the vehicle's speed, always forwards.
class WheelRotator : public Component {
public:
    std::vector<Handle<SceneObject>> wheelRoots;
    Vec3 localRotationAxis = kRight;
    /// The wheels turn by one radian for each circumference of this radius that the vehicle covers.
    float wheelRadius = 1;

    void ListFields(Fields& fields) override;

private:
    void OnUpdate() override;

    Handle<VehicleController> _vehicleController;
};

}  // namespace fb
