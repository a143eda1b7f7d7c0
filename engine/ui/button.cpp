/*
 * Turns pointer callbacks into clicks and the dip of a held button. OnPress decides by the real
 * clock whether the press counts, and OnClick goes by that decision. Toggle changes its state on
 * top of this.
 */
#include "engine/ui/button.h"

#include "engine/time/clock.h"

namespace fb {

namespace {
constexpr float kRisePerSecond = 0.8f;
}

void Button::RefusePressesFor(float seconds) { _refusesPressesUntil = Time::RealNow() + seconds; }

void Button::OnPress(Vec2) {
    _isHeld = true;
    _isPressAccepted = Time::RealNow() >= _refusesPressesUntil;
    if (IsClickable()) _shownScale = pressScale;
}

void Button::OnClick() {
    if (IsClickable()) onClick();
}

void Button::OnPressEnded() { _isHeld = false; }

void Button::ListFields(Fields& fields) {
    fields("onClick", onClick)("interactable", interactable)("pressScale", pressScale);
}

void Button::OnUpdate() {
    // At this rate the way from 0.92 back to 1 takes a tenth of a second.
    if (!_isHeld) _shownScale = MoveTowards(_shownScale, 1, kRisePerSecond * Time::RealDelta());
}

void Toggle::SetOn(bool isOn) {
    // The new state is stored before listeners run, so they can read it from IsOn.
    if (std::exchange(_isOn, isOn) == isOn) return;
    ShowState();
    onValueChanged(isOn);
}

void Toggle::OnClick() {
    if (IsClickable()) SetOn(!_isOn);
    // Comes after the change, so `onClick` handlers see the new state.
    Button::OnClick();
}

void Toggle::ListFields(Fields& fields) {
    Button::ListFields(fields);
    fields("isOn", _isOn)("checkmark", checkmark);
}

void Toggle::ShowState() {
    if (checkmark) checkmark->SetActive(_isOn);
}

}  // namespace fb
