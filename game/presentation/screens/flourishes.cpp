/*
 * Two self-running motions: PopIn starts a scale tween on each enabling, while Throb computes its
 * pose anew from its age on each update.
 */
#include "game/presentation/screens/flourishes.h"

#include "engine/core/fields.h"
#include "engine/scene/scene_object.h"
#include "engine/time/clock.h"
#include "engine/time/tween.h"

namespace fb {

void PopIn::ListFields(Fields& fields) { fields("delay", delay)("seconds", seconds); }

void PopIn::OnEnable() {
    tween::Kill(Object());
    // Set before the delay starts, so the object stays at zero size while it waits.
    Object()->SetLocalScale(kZero);
    tween::Scale(this, Object(), 1, seconds).After(delay).Eased(Ease::OutBack).Unscaled();
}

void Throb::ListFields(Fields& fields) {
    fields("swell", swell)("shift", shift)("tilt", tilt)("seconds", seconds)("spin", spin);
    fields.Check([this] { return seconds > 0 ? "" : "a swing must take time"; });
}

void Throb::OnCreate() {
    _restPosition = Object()->LocalPosition();
    _restRotation = Object()->LocalRotation();
}

void Throb::OnUpdate() {
    _age += Time::RealDelta();
    // Runs smoothly from 0 to 1 and back: with seconds = 2, age 0 gives 0, age 1 gives 1 and age 2
    // gives 0 again.
    const float swing = 0.5f - 0.5f * std::cos(glm::radians(360 * _age / seconds));
    Object()->SetLocalScale(kOne * (1 + swell * swing));
    Object()->SetLocalRotation(_restRotation * Euler({0, 0, tilt * swing + spin * _age}));
    if (shift != Vec2(0)) Object()->SetLocalPosition(_restPosition + Vec3(shift * swing, 0));
}

}  // namespace fb
