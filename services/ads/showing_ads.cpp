/*
 * Opens interstitials, rewarded ads and the banner through the SDK. Interstitials and rewarded ads
 * freeze game time until their result arrives, then pass it to a callback tied to its owner.
 * Successful interstitials are counted, and reaching the threshold starts a chain of further ones.
 * `isLT` marks a running chain and keeps its ads out of the count.
 */
#include <array>

#include "engine/core/log.h"
#include "engine/time/clock.h"
#include "services/hooks/ads_manager.h"
#include "services/hooks/debug_options.h"
#include "services/sdk/porting_sdk.h"

// The ads manager's interstitials, rewarded ads and banner.

namespace fb {
namespace {

using Ads = ZERodUvuvero;
using Ky::ADManager;
using Ky::ADResult;

constexpr std::array kChain{Ads::activity_fail, Ads::activity_win, Ads::extra_win, Ads::extra_fail};

bool AreAdsSkipped() { return DebugOptions::NoAds_ || Ads::IsSucaiChannel() || Ads::IsCommonChannel(); }

/// `callback`, made safe to call when it is empty or its owner has gone.
template <class... Args>
auto WhileOwned(Owner* owner, std::function<void(Args...)> callback) {
    // A null owner means no lifetime check; the callback then runs whenever it is not empty.
    const auto grip = owner ? std::optional<OwnerGrip>(owner) : std::nullopt;
    return [grip, callback = std::move(callback)](Args... args) {
        if (callback && (!grip || grip->IsAlive())) callback(args...);
    };
}

void OpenWithTimeFrozen(std::string_view place, ADManager::ResultAction onResult) {
    Time::SetScale(0);
    ADManager::OpenAd(place, [onResult = std::move(onResult)](ADResult result, const Ky::ADParam* details) {
        // Time resumes before the result is passed on, because the handler may open the next ad.
        // In the other order, that ad would run with time unfrozen.
        Time::SetScale(1);
        onResult(result, details);
    });
}

void CountInterstitial(std::string_view place) {
    Log::Info("{},cur_AD_count{}", place, ++Ads::cur_AD_count);
    // With AD_LT at 3, the third successful ad starts the chain, and counting begins again from 0.
    if (Ads::cur_AD_count != Ads::AD_LT) return;
    Log::Info("{},cur_AD_count 开始连弹插屏{}", place, Ads::cur_AD_count);
    Ads::showInterstitial_mult();
    Ads::cur_AD_count = 0;
    Log::Info("{},cur_AD_count{}", place, Ads::cur_AD_count);
}

// Each step opens the next from its own result, so the ads come one after another. A failed ad,
// one that is not ready or the end of the list ends the chain and clears `isLT`.
void OpenChainStep(size_t step) {
    const auto goOn = [step](bool isSuccess) {
        if (isSuccess)
            OpenChainStep(step + 1);
        else
            Ads::isLT = false;
    };
    if (step == kChain.size() || !Ads::showInterstitial(kChain[step], nullptr, goOn)) Ads::isLT = false;
}

}  // namespace

bool ZERodUvuvero::showInterstitial(std::string_view place, Owner* owner, InterstitialClosed onClose) {
    const auto close = WhileOwned(owner, std::move(onClose));
    if (AreAdsSkipped()) {
        // The callback hears success although no ad opened, while the return value is false. False
        // therefore does not mean that `onClose` was left uncalled; it is skipped only when the ad
        // is not ready.
        close(true);
        return false;
    }
    if (!ADManager::IsAdReady(place)) {
        Log::Info("插屏没有准备好{}", place);
        return false;
    }
    Log::Info("准备打开插屏{}", place);
    // The place is copied into a string, as the result may arrive after the caller's text is gone.
    OpenWithTimeFrozen(place, [close, place = std::string(place)](ADResult result, const Ky::ADParam*) {
        Log::Info("打开插屏{},{}", place, Ky::NameOf(result));
        if (!isLT && result == ADResult::Success) CountInterstitial(place);
        close(result == ADResult::Success);
    });
    return true;
}

void ZERodUvuvero::showInterstitial_mult() {
    isLT = true;
    OpenChainStep(0);
}

void ZERodUvuvero::showRewarded(std::string_view place, Owner* owner, RewardedClosed onClose) {
    const auto close = WhileOwned(owner, std::move(onClose));
    // With ads skipped, the reward is granted at once and no repeat is offered.
    if (AreAdsSkipped()) return close(true, false);
    if (!isRewardedAvailable(place)) return Log::Info("准备打开视频 视频没有准备好{}", place);
    Log::Info("准备打开视频{}", place);
    OpenWithTimeFrozen(place, [close](ADResult result, const Ky::ADParam* details) {
        const bool isRewarded = result == ADResult::Success;
        // The details may be null, which counts as no repeat.
        const bool playAgain = details && details->GetIsPlayAgain();
        Log::Info("打开视频{},二次广告：{}", isRewarded ? "成功" : "失败", playAgain);
        close(isRewarded, playAgain);
    });
}

bool ZERodUvuvero::isRewardedAvailable(std::string_view place) {
    if (AreAdsSkipped()) return true;
    const bool isReady = ADManager::IsAdReady(place);
    Log::Info("广告是否准备好：{},{}", place, isReady);
    return isReady;
}

bool ZERodUvuvero::isRewardedAvailableImmediately_event(std::string_view place) {
    if (!isRewardedAvailable(place)) return false;
    // Reported only when a real ad is ready, not when ads are skipped.
    if (!AreAdsSkipped()) OnShowRewardedVideoBtn(place);
    return true;
}

void ZERodUvuvero::showBanner() {
    // Only `NoAds_` holds the banner back; the channel tests of AreAdsSkipped do not apply.
    if (!DebugOptions::NoAds_) ADManager::OpenAd(ADManager::kBanner);
}

void ZERodUvuvero::hideBanner() { ADManager::CloseAd(ADManager::kBanner); }

}  // namespace fb
