/*
 * Three independent motions, each driven by its own per-frame update.
 */
#include "game/entities/animation/prop_motions.h"

#include "engine/camera/camera.h"
#include "engine/core/fields.h"
#include "engine/render/markings.h"
#include "engine/scene/scene_object.h"
#include "engine/time/clock.h"

namespace fb {

void PlayDiscIndicatorAnimation::OnUpdate() {
    disc->dashOffset += speed * Time::Delta();
    if (disc->dashOffset > 1) disc->dashOffset = 0;
}

void PlayDiscIndicatorAnimation::ListFields(Fields& fields) { fields("disc", disc)("speed", speed); }

// Taken anew at each enabling, so a move made while disabled does not count as travel.
void LookAtPositionDifference::OnEnable() { _prev = Object()->Position(); }

void LookAtPositionDifference::OnUpdate() {
    const Vec3 position = Object()->Position();
    // Old minus new points back: going from x = 1 to x = 3 gives -2, normalized to -1.
    const Vec3 backwards = Normalized(std::exchange(_prev, position) - position);
    // Standing still gives no direction, so the rotation is kept.
    if (backwards == kZero) return;

    const Quat target = LookRotation(backwards) * LookRotation(overrideForward);
    Object()->SetRotation(RotateTowards(Object()->Rotation(), target, Time::Delta() * rotationSpeed));
}

void LookAtPositionDifference::ListFields(Fields& fields) {
    fields("rotationSpeed", rotationSpeed)("overrideForward", overrideForward);
}

void RotateToCamera::OnLateUpdate() {
    // Dropping the height difference keeps the object from tilting.
    Object()->SetRotation(LookRotation(WithY(Camera::Main()->Position() - Object()->Position(), 0)));
}

}  // namespace fb
