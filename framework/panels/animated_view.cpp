/*
 * Plays an opening transition as soon as the view is created, and again whenever Open is called.
 * Open picks the effect from TransitionType: Scale pops up, None does nothing and the rest fade.
 * The fade's tween is kept so that it can be killed; the pop-up's is not.
 */
#include "framework/panels/animated_view.h"

#include "engine/core/fields.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_tweens.h"

namespace fb {

const EnumNames& NamesOf(ScreenTransitionType) {
    using enum ScreenTransitionType;
    static const EnumNames names{{None, "None"}, {Disolve, "Disolve"}, {Scale, "Scale"}};
    return names;
}

void MVCAnimatedView::ListFields(Fields& fields) {
    MVCView::ListFields(fields);
    fields("TransitionType", TransitionType)("UseIndependentTime", UseIndependentTime);
    fields("openAnimationDuration", _openAnimationDuration)("scaleObject", _scaleObject);
}

void MVCAnimatedView::OnCreate() {
    // Looked up before Open, because FadeIn does nothing without the group.
    _canvasGroup = Object()->Get<CanvasGroup>();
    MVCView::OnCreate();
    Open();
}

void MVCAnimatedView::OnDestroy() {
    _tween.Kill();
    MVCView::OnDestroy();
}

void MVCAnimatedView::Open() {
    if (TransitionType == ScreenTransitionType::Scale)
        PopUp();
    else if (TransitionType != ScreenTransitionType::None)
        FadeIn();
}

void MVCAnimatedView::PopUp() {
    constexpr float kStartScale = 0.7f;
    if (!_scaleObject) _scaleObject = Object()->ChildCount() > 0 ? Object()->Child(0) : Object();
    // The jump to 0.7 gives the tween its starting point; it then grows to 1 over the opening
    // duration.
    _scaleObject->SetLocalScale(Vec3(kStartScale));
    tween::Scale(_scaleObject, _scaleObject, 1, _openAnimationDuration)
        .Eased(Ease::OutBack)
        .Unscaled(UseIndependentTime);
}

void MVCAnimatedView::FadeIn() {
    if (!_canvasGroup) return;
    // Ends a fade still running from an earlier Open, so that two tweens do not drive the same
    // alpha.
    _tween.Kill();
    _canvasGroup->alpha = 0;
    _tween = tween::Fade(this, _canvasGroup.Get(), 1, _openAnimationDuration).Unscaled(UseIndependentTime);
}

}  // namespace fb
