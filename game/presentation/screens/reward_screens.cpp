/*
 * Runs two offers that are paid for with an ad. The air support offer grows and fades in, rings at
 * intervals and counts down; it ends by destroying its own object, either when the countdown
 * completes or when the air support has spawned. A click goes from the view's event through the
 * mediator to a gameplay signal, and the drop pod offer does nothing more than that.
 */
#include "game/presentation/screens/reward_screens.h"

#include "engine/audio/audio_source.h"
#include "engine/core/fields.h"
#include "engine/platform/haptics.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_tweens.h"
#include "game/core/signals/gameplay_signals.h"
#include "game/core/signals/ui_signals.h"
#include "services/hooks/ad_btn_refresh.h"
#include "services/hooks/ads_manager.h"

namespace fb {
namespace {

constexpr float kGrowSeconds = 0.1f;
constexpr float kFadeSeconds = 0.15f;
constexpr float kSecondsBetweenRings = 3;

}  // namespace

void AirSupportRequestScreensView::ListFields(Fields& fields) {
    MVCScreenView::ListFields(fields);
    fields("canvasGroup", canvasGroup)("timerImage", timerImage)("ringSource", ringSource);
    fields("btn", btn)("freeUI", freeUI)("visibleFor", visibleFor);
}

void AirSupportRequestScreensView::ListMethods(Methods& methods) {
    methods("RewardedClick", this, &AirSupportRequestScreensView::RewardedClick);
}

void AirSupportRequestScreensView::OnCreate() {
    MVCScreenView::OnCreate();
    SceneObject* panel = Object()->Child(0);
    // Scale and alpha go to zero before the tweens start, because the tweens are given only their
    // end values.
    panel->SetLocalScale(kZero);
    canvasGroup->alpha = 0;
    tween::Scale(this, panel, 1, kGrowSeconds);
    tween::Fade(this, canvasGroup, 1, kFadeSeconds);
    StartRoutine(Ring());
}

void AirSupportRequestScreensView::OnStart() {
    MVCScreenView::OnStart();
    timerImage->fillAmount = 1;
    // The timer picture is also the clock: the offer ends when its fill has run from 1 to 0 in
    // `visibleFor` seconds.
    _countdown = tween::Fill(this, timerImage, 0, visibleFor).OnComplete([this] { Object()->Destroy(); });

    // Hide first, then ask. In the other order, an ad that was ready at once would have its button
    // hidden again.
    ShowButton(false);
    AdBtnRefresh::On(Object())->StartCheckADReady(ZERodUvuvero::plane, this, [this] { ShowButton(true); });
}

void AirSupportRequestScreensView::OnDisable() {
    MVCScreenView::OnDisable();
    // A countdown left running could still destroy the object from its completion callback.
    _countdown.Kill();
}

Routine AirSupportRequestScreensView::Ring() {
    ringSource->Stop();
    // Rings at once and then every three seconds. The enabled state is tested only after a wait,
    // so the routine may outlive a disable by up to three seconds, but it does not ring again if
    // the screen is still disabled then.
    while (IsEnabled()) {
        ringSource->Play();
        Haptics::Play(HapticImpact::SOFT);
        co_await Seconds{kSecondsBetweenRings};
    }
}

void AirSupportRequestScreensView::ShowButton(bool isShown) {
    btn->SetActive(isShown);
    freeUI->SetActive(isShown);
}

void AirSupportRequestScreensMediator::OnRegister() {
    Forward(view->OnRewardedClick, _gameplaySignals->RewardedAirsupport);
    Listen(_gameplaySignals->OnAirSupportSpawned, [this] { Object()->Destroy(); });
    // Set before the dispatch, so that if a listener removes this screen in response, `OnRemove`
    // still sends the matching hidden signal.
    _isAnnounced = true;
    _uiSignals->OnAirSupportScreenVisible.Dispatch();
}

void AirSupportRequestScreensMediator::OnRemove() {
    // The exchange clears the flag as it reads it, so one visible signal is followed by at most
    // one hidden signal, and by none if the screen was never announced.
    if (std::exchange(_isAnnounced, false)) _uiSignals->OnAirSupportScreenHidden.Dispatch();
}

void DropPodRewardedScreensView::ListMethods(Methods& methods) {
    methods("ClickRewarded", this, &DropPodRewardedScreensView::ClickRewarded);
}

void DropPodRewardedScreensMediator::OnRegister() {
    Forward(view->OnWatchRewardedClick, _gameplaySignals->RewardedDropPod);
}

}  // namespace fb
