/*
 * Two panels hand out yellow or grey tags through a shared base that keeps the colour and the
 * showing flag. Open records the colour, which later decides both the sprite and the currency
 * credited, so it must run before GiveTags. The coin panel leaves time running and pays only after
 * a rewarded ad. The Oppo panel stops time, pays on either of its buttons, and restarts time in
 * Hide.
 */
#include "services/panels/tag_reward_panels.h"

#include <fmt/core.h>

#include "engine/time/clock.h"
#include "engine/time/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/core/models/player_model.h"
#include "services/ads/delayed_calls.h"
#include "services/hooks/ads_manager.h"
#include "services/hooks/debug_options.h"
#include "services/panels/qel_ui_manager.h"

namespace fb {

void TagRewardPanel::Open(bool offersYellow) {
    isYellow = offersYellow;
    isShowing = true;
    Object()->SetActive(true);
    tagImage->sprite = isYellow ? tagImage_Yellow : tagImage_White;
}

void TagRewardPanel::Close() {
    isShowing = false;
    Object()->SetActive(false);
}

void TagRewardPanel::GiveTags(int amount) const {
    const CurrencyType type = isYellow ? CurrencyType::DOG_TAG_YELLOW : CurrencyType::DOG_TAG_GREY;
    DebugOptions::playerModel->PlayerCurrency()->AddCurrency(type, amount, TransformVo::Empty, CurrencySource::CHEAT);
}

void TagRewardPanel::ListFields(Fields& fields) {
    fields("tagImage", tagImage)("tagImage_Yellow", tagImage_Yellow)("tagImage_White", tagImage_White);
}

void CoinRewardPanel::OnStart() {
    rvBtn->onClick.Add(this, &CoinRewardPanel::TakeForAd);
    thanksBtn->onClick.Add(this, &CoinRewardPanel::Hide);
}

void CoinRewardPanel::Show(bool offersYellow) {
    // A second call while the panel is up is ignored, so the colour and amount on offer cannot
    // change under the player.
    if (isShowing) return;
    Open(offersYellow);
    // Amount reads the colour that Open has just set: yellow gives "x30", grey "x50".
    numText->text = fmt::format("x{}", Amount());
    ZERodUvuvero::instance->showOriginAds(ZERodUvuvero::kCoinPanelPlace);
}

void CoinRewardPanel::Hide() {
    Close();
    QelUIManager::instance->OnCloseCoinReward();
    ZERodUvuvero::hideOriginAds(ZERodUvuvero::kCoinPanelPlace);
}

void CoinRewardPanel::TakeForAd() {
    ZERodUvuvero::showRewarded(ZERodUvuvero::coin_reward, this, [this](bool isRewarded, bool) {
        // Without a reward the panel stays open, and the player can try again or decline.
        if (!isRewarded) return;
        GiveTags(Amount());
        Hide();
    });
}

void CoinRewardPanel::ListFields(Fields& fields) {
    TagRewardPanel::ListFields(fields);
    fields("rvBtn", rvBtn)("thanksBtn", thanksBtn)("numText", numText);
}

void OppoRewardPanel::OnStart() {
    maskBtn->onClick.Add(this, &OppoRewardPanel::GetReward);
    getBtn->onClick.Add(this, &OppoRewardPanel::GetReward);
}

void OppoRewardPanel::Show(bool offersYellow) {
    constexpr float kRealSecondsToButton = 1.5f;
    constexpr float kRealSecondsToGrow = 0.5f;

    Open(offersYellow);
    Time::SetScale(0);
    getBtn->Object()->SetActive(false);
    // The delay counts real time, because the scale is now 0 and game time stands still. The
    // growth tween below is unscaled for the same reason.
    DelayedCalls::InvokeAfterRealtime(this, kRealSecondsToButton, [this] {
        getBtn->Object()->SetActive(true);
        ZERodUvuvero::showInterstitial(ZERodUvuvero::game_out);
    });
    Object()->SetLocalScale(kZero);
    tween::Scale(this, Object(), kOne, kRealSecondsToGrow).Unscaled();
    ZERodUvuvero::instance->showOriginAds(ZERodUvuvero::kPanelPlace);
}

void OppoRewardPanel::Hide() {
    Time::SetScale(1);
    Close();
    ZERodUvuvero::hideOriginAds(ZERodUvuvero::kPanelPlace);
}

void OppoRewardPanel::GetReward() {
    // Either button pays these 10 tags, in the colour given to Show.
    constexpr int kTags = 10;
    GiveTags(kTags);
    Hide();
}

void OppoRewardPanel::ListFields(Fields& fields) {
    TagRewardPanel::ListFields(fields);
    fields("maskBtn", maskBtn)("getBtn", getBtn);
}

}  // namespace fb
