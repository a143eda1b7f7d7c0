/*
 * Turns a press and its drags into a deflection, with the steering keys as a fallback while
 * nothing is pressed. `OnLateUpdate` then moves the base and handle to match `Direction`.
 */
#include "engine/ui/joystick.h"

#include "engine/platform/input.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui.h"

namespace fb {

Vec2 Joystick::Direction() const {
    // Not rescaled past the dead zone: the length goes from 0 straight to just above `deadZone`.
    if (_pressPoint) return Length(_deflection) > deadZone ? _deflection : Vec2(0);
    const Vec2 steering = Input::Steering();
    return steering != Vec2(0) && Ui::TargetAt(ScreenRectOf(*Object()).Centre()) == this ? steering : Vec2(0);
}

void Joystick::Release() {
    _pressPoint.reset();
    _deflection = Vec2(0);
}

void Joystick::OnPress(Vec2 point) { _pressPoint = point; }

void Joystick::OnDrag(Vec2 point) {
    // With radius 130, a drag of 65 gives 0.5, and 130 or more gives 1.
    if (_pressPoint) _deflection = ClampLength(Vec3((point - *_pressPoint) / radius, 0), 1);
}

void Joystick::ListFields(Fields& fields) {
    fields("base", base)("handle", handle)("radius", radius)("deadZone", deadZone)("restingAlpha", restingAlpha);
    fields.Check(
        [this] { return base && handle && radius > 0 ? "" : "a joystick needs a base, a handle and a radius"; });
}

// Kept as an offset from the anchors, so the resting place follows them when the screen changes.
void Joystick::OnCreate() { _restingPlace = base->Object()->Require<RectTransform>()->AnchoredPosition(); }

void Joystick::OnLateUpdate() {
    const Vec2 direction = Direction();
    if (_pressPoint)
        base->Object()->SetPosition(Vec3(*_pressPoint, 0));
    else
        base->Object()->Require<RectTransform>()->SetAnchoredPosition(_restingPlace);
    base->alpha = _pressPoint || direction != Vec2(0) ? 1 : restingAlpha;
    handle->SetLocalPosition(Vec3(direction * radius, 0));
}

}  // namespace fb
