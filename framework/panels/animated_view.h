#pragma once

#include "engine/core/enum_names.h"
#include "engine/time/tween.h"
#include "framework/screens/panel.h"
#include "framework/views/view.h"

namespace fb {

class CanvasGroup;

enum class ScreenTransitionType { None = 0, Disolve = 1, Scale = 2 };
const EnumNames& NamesOf(ScreenTransitionType);

/// A panel that fades in, through the `CanvasGroup` on its object, or pops up when it is created.
class MVCAnimatedView : public MVCView, public IPanel {
public:
    /// Plays the transition.
    void Open();

    SceneObject* PanelObject() const override { return Object(); }
    void ListFields(Fields& fields) override;

    ScreenTransitionType TransitionType = ScreenTransitionType::Disolve;
    /// Whether the transition goes on while the game is paused.
    bool UseIndependentTime = true;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void PopUp();
    void FadeIn();

    float _openAnimationDuration = 0.5f;
    Handle<CanvasGroup> _canvasGroup;
    /// What pops up. By default the first child, or else the view's own object.
    Handle<SceneObject> _scaleObject;
    Tween _tween;
};

}  // namespace fb
