#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace fb {

class RigidBody;

/// Moves a soldier's body by the steps that it is given.
class UnitController : public Component {
public:
    Handle<RigidBody> rb;
    /// The last step itself, not divided by time.
    Vec3 velocity = kZero;

    void Move(Vec3 displacement);

    RigidBody* GetRigidBody() const { return rb; }
    bool DetectCollisions() const;
    void SetDetectCollisions(bool detectCollisions);
    bool IsKinematic() const;
    void SetKinematic(bool isKinematic);

    void ListFields(Fields& fields) override;
};

}  // namespace fb
