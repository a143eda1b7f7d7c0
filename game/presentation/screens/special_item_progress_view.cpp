/*
 * Shows the plane, nuke and crate buttons and decides when a recharging item is offered for an ad.
 * The setters record readiness and remaining time, and the routine started in `OnCreate` reads
 * those fields each frame to slide the groups and pick offers. The groups are found by child
 * position, which has to happen before anything else touches them. Clicks pass through one gate
 * that can be shut. The plane and the nuke take part in the timed offers; the crate just waits for
 * an ad.
 */
#include "game/presentation/screens/special_item_progress_view.h"

#include "engine/camera/camera.h"
#include "engine/core/fields.h"
#include "engine/scene/scene_object.h"
#include "engine/time/clock.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "services/hooks/ad_btn_refresh.h"
#include "services/hooks/ads_manager.h"

namespace fb {
namespace {

// One timer serves both lengths: an offer stays for 30 seconds, and at least 10 seconds pass
// before the next.
constexpr float kOfferSeconds = 30;
constexpr float kSecondsBetweenOffers = 10;
/// An item that is ready this soon is not worth an ad.
constexpr int kShortWaitSeconds = 40;
constexpr Vec3 kHiddenOffset{-400, 0, 0};

/// At one screen width a second.
void Slide(SceneObject* group, Vec3 awakePos, bool isShown) {
    // The target is worked out anew on each call, so a group can turn round halfway. The step is
    // capped at the target: with a screen width of 800, the 400 units take half a second.
    const Vec3 target = isShown ? awakePos : awakePos + kHiddenOffset;
    group->SetLocalPosition(MoveTowards(group->LocalPosition(), target, Time::Delta() * Camera::Main()->screenSize.x));
}

}  // namespace

void SpecialItemProgressScreensView::SetPlaneRemainingTime(int seconds) {
    _remaningTimeToPlane = seconds;
    // This is called every frame, so it acts only when readiness flips. Going from 5 to 4 seconds
    // only stores the number, while 1 to 0 swaps the buttons. Without the test, every frame would
    // start another ad check.
    if (_hasPlaneReady != (seconds == 0)) SetPlaneReady(seconds == 0);
}

void SpecialItemProgressScreensView::SetNukeRemainingTime(int seconds) {
    _remaningTimeToNuke = seconds;
    if (_hasSetNukeReady != (seconds == 0)) SetNukeReady(seconds == 0);
}

void SpecialItemProgressScreensView::SetPlaneReady(bool isReady) {
    _hasPlaneReady = isReady;
    ShowReady(airplaneRoot, isReady, ZERodUvuvero::plane_rearm_repair);
}

void SpecialItemProgressScreensView::SetNukeReady(bool isReady) {
    _hasSetNukeReady = isReady;
    ShowReady(nukeRoot, isReady, ZERodUvuvero::bullet);
}

void SpecialItemProgressScreensView::SetPlaneEnabled(bool isEnabled) { airplaneRoot->SetActive(isEnabled); }

void SpecialItemProgressScreensView::SetNukeEnabled(bool isEnabled) { nukeRoot->SetActive(isEnabled); }

void SpecialItemProgressScreensView::SetDropBoxEnabled(bool isEnabled) {
    // Hidden until the check reports an ad. The check is placed on the parent, because this object
    // is itself switched off.
    dropBoxRoot->SetActive(false);
    if (!isEnabled) return;
    AdBtnRefresh::On(dropBoxRoot->Parent())->StartCheckADReady(ZERodUvuvero::box, this, [this] {
        dropBoxRoot->SetActive(true);
    });
}

void SpecialItemProgressScreensView::SetAirplaneAlpha(bool isVisible) {
    // The object stays active, so it goes on sliding and keeps its place while it is invisible.
    airplaneRoot->Require<CanvasGroup>()->alpha = isVisible ? 1 : 0;
}

void SpecialItemProgressScreensView::AutoFindCorrectButtonsForAb() {
    // Activates the variant whose sibling index equals `GetAb()`, which is index 2, the third
    // child, and switches the others off.
    for (SceneObject* variant : Object()->Children()) variant->SetActive(variant->SiblingIndex() == GetAb());
    const SceneObject* variant = Object()->Child(GetAb());
    airplaneRoot = variant->Child(0);
    nukeRoot = variant->Child(1);
    dropBoxRoot = variant->Child(2);
}

void SpecialItemProgressScreensView::ListFields(Fields& fields) {
    BaseMVCScreenView::ListFields(fields);
    fields("planeRemainingTimer", planeRemainingTimer)("planeRewardedTimerFill", planeRewardedTimerFill);
    fields("nukeRemainingTimer", nukeRemainingTimer)("nukeRewardedTimerFill", nukeRewardedTimerFill);
}

void SpecialItemProgressScreensView::ListMethods(Methods& methods) {
    methods("PlaneReadyClick", this, &SpecialItemProgressScreensView::PlaneReadyClick);
    methods("PlaneRewardedClick", this, &SpecialItemProgressScreensView::PlaneRewardedClick);
    methods("NukeReadyClick", this, &SpecialItemProgressScreensView::NukeReadyClick);
    methods("NukeRewardedClick", this, &SpecialItemProgressScreensView::NukeRewardedClick);
    methods("DropBoxRewardedClick", this, &SpecialItemProgressScreensView::DropBoxRewardedClick);
}

void SpecialItemProgressScreensView::OnCreate() {
    BaseMVCScreenView::OnCreate();
    _canvas = Object()->Require<CanvasGroup>();
    // Must come before the calls below, which all use the roots that it finds.
    AutoFindCorrectButtonsForAb();
    // Both items start out as ready, until a remaining time other than 0 arrives.
    SetNukeReady(true);
    SetPlaneReady(true);
    StartRoutine(RunOffers());
}

void SpecialItemProgressScreensView::Click(const Event<>& event) const {
    if (!disableClicking) event();
}

void SpecialItemProgressScreensView::ShowReady(SceneObject* group, bool isReady, std::string_view adPlace) {
    SceneObject* offer = group->Child(0);
    // The offer and the ready button exclude each other, so exactly one of the two is active.
    offer->SetActive(!isReady);
    group->Child(1)->SetActive(isReady);
    if (isReady) return;

    // Child 1 of the offer is left alone; only the background and the button wait for the ad.
    const auto showButton = [offer](bool isShown) {
        offer->Child(0)->SetActive(isShown);
        offer->Child(2)->SetActive(isShown);
    };
    showButton(false);
    AdBtnRefresh::On(group)->StartCheckADReady(adPlace, offer, [showButton] { showButton(true); });
}

Routine SpecialItemProgressScreensView::RunOffers() {
    // The template's positions are read before the groups are moved out, since every later slide
    // is measured from them.
    const Vec3 planeAwakePos = airplaneRoot->LocalPosition();
    const Vec3 nukeAwakePos = nukeRoot->LocalPosition();
    airplaneRoot->SetLocalPosition(planeAwakePos + kHiddenOffset);
    nukeRoot->SetLocalPosition(nukeAwakePos + kHiddenOffset);

    Offer offer = Offer::None;
    Offer lastRewVis = Offer::None;
    float decisionTimer = kSecondsBetweenOffers;
    while (true) {
        co_await NextFrame{};
        // While the screen is fully transparent, the slides and the timer stand still, so an offer
        // does not run out unseen. The wait for the next frame comes first, so this `continue`
        // cannot spin.
        if (_canvas->alpha == 0) continue;

        // A group is in view when its item is ready or on offer, and slides out otherwise.
        Slide(airplaneRoot, planeAwakePos, _hasPlaneReady || offer == Offer::Plane);
        Slide(nukeRoot, nukeAwakePos, _hasSetNukeReady || offer == Offer::Nuke);
        // The timer doubles as the ring's fill: with 15 of 30 seconds left it is 0.5. Between
        // offers the same timer counts the gap, so no ring is touched then.
        if (offer == Offer::Plane) planeRewardedTimerFill->fillAmount = decisionTimer / kOfferSeconds;
        if (offer == Offer::Nuke) nukeRewardedTimerFill->fillAmount = decisionTimer / kOfferSeconds;

        decisionTimer -= Time::Delta();
        if (decisionTimer > 0) continue;
        // An offer that has run out is followed by a gap. If no item qualifies after the gap, the
        // timer stays at or below zero and the choice is tried again on the next frame.
        if (offer != Offer::None) {
            offer = Offer::None;
            decisionTimer = kSecondsBetweenOffers;
        } else if (offer = ChooseOffer(lastRewVis); offer != Offer::None) {
            decisionTimer = kOfferSeconds;
        }
    }
}

SpecialItemProgressScreensView::Offer SpecialItemProgressScreensView::ChooseOffer(Offer& lastRewVis) const {
    // The limit is exclusive: 40 seconds left is too short, 41 is enough.
    const bool isPlaneWorthIt = !_hasPlaneReady && _remaningTimeToPlane > kShortWaitSeconds;
    const bool isNukeWorthIt = !_hasSetNukeReady && _remaningTimeToNuke > kShortWaitSeconds;
    // With one item ready, the other may be offered again and again, and `lastRewVis` is left as
    // it was. With both ready the result is `None`.
    if (_hasPlaneReady) return isNukeWorthIt ? Offer::Nuke : Offer::None;
    if (_hasSetNukeReady) return isPlaneWorthIt ? Offer::Plane : Offer::None;

    // While both recharge they strictly take turns.
    if (isPlaneWorthIt && lastRewVis != Offer::Plane) return lastRewVis = Offer::Plane;
    // The assignment also records the turn for the caller. If both have long waits, the offers go
    // plane, nuke, plane. If the plane was last and the nuke has 40 seconds or less left, nothing
    // is offered, even if the plane would qualify.
    if (isNukeWorthIt && lastRewVis != Offer::Nuke) return lastRewVis = Offer::Nuke;
    return Offer::None;
}

}  // namespace fb
