/*
 * Runs the cycle shared by the ad buttons: a reset makes them idle, the refresh hides the tappable
 * part until an ad is ready, and a tap shows that ad and gives the reward only if it was earned. A
 * separate bar reveals the whole group at the level's start.
 */
#include "services/power_ups/reward_btn.h"

#include "engine/ui/button.h"
#include "game/core/flow/level_success.h"
#include "game/core/signals/level_signals.h"
#include "services/hooks/ad_btn_refresh.h"
#include "services/hooks/ads_manager.h"
#include "services/hooks/debug_options.h"
#include "services/power_ups/game_tip.h"
#include "services/power_ups/pulse.h"

namespace fb {

void RewardBtn::OnStart() {
    btn->onClick.Add(this, &RewardBtn::OnBtnClick);
    ClearRunTimeDataModelsCommand::OnClearRunTimeDataExecute.Add(this, &RewardBtn::ResetUI);
    ResetUI();
}

void RewardBtn::RefreshADState() {
    // The flag and the button's visibility change together, here and in the callback.
    isRVReady = false;
    btn->Object()->SetActive(false);
    AdBtnRefresh::On(Object())->StartCheckADReady(_place, this, [this] {
        btn->Object()->SetActive(true);
        isRVReady = true;
        OnAdReady();
    });
}

void RewardBtn::OnAdReady() { adIcon->SetLocalScale(ZERodUvuvero::showADIcon ? kOne : kZero); }

void RewardBtn::OnBtnClick() {
    if (!isRVReady) {
        // The tip says that the ad is not ready.
        GameTip::instance->ShowTip("广告未准备好!");
        return;
    }
    ZERodUvuvero::showRewarded(_place, this, [this](bool isRewarded, bool) {
        if (isRewarded) GiveReward();
    });
}

bool RewardBtn::LeaveIfAdsAreClosed() {
    // On true the caller must leave its OnStart at once.
    if (ZERodUvuvero::OpenAds) return false;
    Object()->Destroy();
    return true;
}

void RewardBtn::PulseIcon(SceneObject* icon) {
    constexpr float kScale = 1.1f;
    constexpr float kSeconds = 0.8f;
    StartPulse(this, icon, kScale, kSeconds);
}

void RewardBtn::ListFields(Fields& fields) { fields("adIcon", adIcon)("btn", btn); }

void PowerUpBar::OnStart() {
    // Once is enough, as nothing here switches the buttons off again.
    DebugOptions::_levelSignals->LevelStart.AddOnce(this, [this] { buttons->SetActive(true); });
}

void PowerUpBar::ListFields(Fields& fields) { fields("buttons", buttons); }

}  // namespace fb
