#pragma once

#include "engine/scene/bound_event.h"
#include "engine/time/tween.h"
#include "framework/screens/screen_view.h"
#include "framework/views/mediator.h"

// The screens that offer one thing for an ad.
namespace fb {

class AudioSource;
class CanvasGroup;
struct GameplaySignals;
class Image;
struct UISignals;

/// A ringing radio that offers air support for a limited time. Its panel is the view's first child.
class AirSupportRequestScreensView : public MVCScreenView, public MethodSource {
public:
    void RewardedClick() { OnRewardedClick(); }

    void ListFields(Fields& fields) override;
    void ListMethods(Methods& methods) override;

    Event<> OnRewardedClick;
    Handle<CanvasGroup> canvasGroup;
    Handle<Image> timerImage;
    Handle<AudioSource> ringSource;
    /// The button and its decoration, which show once there is an ad.
    Handle<SceneObject> btn;
    Handle<SceneObject> freeUI;
    /// In seconds.
    float visibleFor = 10;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDisable() override;
    Routine Ring();
    void ShowButton(bool isShown);

    Tween _countdown;
};

/// Asks for the air support, and tells the other screens when the offer comes and goes.
class AirSupportRequestScreensMediator : public Mediator<AirSupportRequestScreensView> {
    Inject<GameplaySignals> _gameplaySignals{this};
    Inject<UISignals> _uiSignals{this};
    bool _isAnnounced = false;

    void OnRegister() override;
    void OnRemove() override;
};

/// One button, for a drop pod.
class DropPodRewardedScreensView : public MVCScreenView, public MethodSource {
public:
    void ClickRewarded() { OnWatchRewardedClick(); }

    void ListMethods(Methods& methods) override;

    Event<> OnWatchRewardedClick;
};

/// Asks for the drop pod.
class DropPodRewardedScreensMediator : public Mediator<DropPodRewardedScreensView> {
    Inject<GameplaySignals> _gameplaySignals{this};

    void OnRegister() override;
};

}  // namespace fb
