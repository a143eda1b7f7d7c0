#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace fb {

/// Turns a turret towards `aimAt`, or without one back to this object's own heading.
class TankMechanism : public Component {
public:
    Handle<SceneObject> aimAt;
    /// Degrees a second.
    float turretAngularSpeed = 15;
    Handle<SceneObject> turret;

    bool IsAimed() const;
    void ListFields(Fields& fields) override;

private:
    void OnUpdate() override;
    Vec3 WantedHeading() const;
};

}  // namespace fb
