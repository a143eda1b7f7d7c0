/*
 * Passes a soldier's steps and collision settings on to his rigid body and remembers the last
 * step.
 */
#include "game/entities/movement/unit_controller.h"

#include "engine/core/fields.h"
#include "engine/physics/rigid_body.h"

namespace fb {

void UnitController::ListFields(Fields& fields) { fields("rb", rb); }

void UnitController::Move(Vec3 displacement) {
    // Stored even when it is zero, so that a soldier who stands still does not keep his last
    // velocity.
    velocity = displacement;
    if (displacement != kZero) rb->Move(displacement);
}

bool UnitController::DetectCollisions() const { return rb->DetectsCollisions(); }

void UnitController::SetDetectCollisions(bool detectCollisions) { rb->SetDetectCollisions(detectCollisions); }

bool UnitController::IsKinematic() const { return rb->IsKinematic(); }

void UnitController::SetKinematic(bool isKinematic) { rb->SetKinematic(isKinematic); }

}  // namespace fb
