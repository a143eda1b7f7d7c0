#pragma once

#include "engine/core/math.h"
#include "engine/scene/bound_event.h"
#include "game/presentation/screens/base_screen.h"

namespace fb {

class Image;
class Text;

/// The buttons of the plane, the nuke and the crate. A ready item shows the button that uses it. A recharging one
/// slides out of view, and comes back now and then with the offer to use it for an ad.
///
/// The template is read by position. The view has three variants as children, and the third holds the plane's, the
/// nuke's and the crate's group. In the first two groups child 0 is the offer, with its background as child 0 and its
/// button as child 2, and child 1 is the ready button.
class SpecialItemProgressScreensView : public BaseMVCScreenView, public MethodSource {
public:
    /// In whole seconds; at 0 the item is ready.
    void SetPlaneRemainingTime(int seconds);
    void SetNukeRemainingTime(int seconds);
    void SetPlaneReady(bool isReady);
    void SetNukeReady(bool isReady);
    void SetPlaneEnabled(bool isEnabled);
    void SetNukeEnabled(bool isEnabled);
    /// The crate's button shows once there is an ad for it.
    void SetDropBoxEnabled(bool isEnabled);
    void SetAirplaneAlpha(bool isVisible);
    /// The variant in use.
    static constexpr int GetAb() { return 2; }
    void AutoFindCorrectButtonsForAb();

    void PlaneReadyClick() { Click(OnReadyPlaneClick); }
    void PlaneRewardedClick() { Click(OnRewardedPlaneClick); }
    void NukeReadyClick() { Click(OnReadyNukeClick); }
    void NukeRewardedClick() { Click(OnRewardedNukeClick); }
    void DropBoxRewardedClick() { Click(OnDropBoxRewardedClick); }

    void ListFields(Fields& fields) override;
    void ListMethods(Methods& methods) override;

    Event<> OnReadyPlaneClick;
    Event<> OnRewardedPlaneClick;
    Event<> OnReadyNukeClick;
    Event<> OnRewardedNukeClick;
    Event<> OnDropBoxRewardedClick;
    bool disableClicking = false;

    Handle<SceneObject> airplaneRoot;
    Handle<SceneObject> nukeRoot;
    Handle<SceneObject> dropBoxRoot;
    /// The captions of the two offers. They stay as the template has them.
    Handle<Text> planeRemainingTimer;
    Handle<Text> nukeRemainingTimer;
    /// The rings that count an offer down.
    Handle<Image> planeRewardedTimerFill;
    Handle<Image> nukeRewardedTimerFill;

private:
    enum class Offer { None, Plane, Nuke };

    void OnCreate() override;
    void Click(const Event<>& event) const;
    void ShowReady(SceneObject* group, bool isReady, std::string_view adPlace);
    Routine RunOffers();
    /// `lastRewVis` is the item last offered while both were recharging.
    Offer ChooseOffer(Offer& lastRewVis) const;

    Handle<CanvasGroup> _canvas;
    bool _hasPlaneReady = false;
    bool _hasSetNukeReady = false;
    int _remaningTimeToPlane = 0;
    int _remaningTimeToNuke = 0;
};

}  // namespace fb
