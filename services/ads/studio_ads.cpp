/*
 * Passes ad requests and player ratings on to the studio's SDK. A rewarded request runs from its
 * command through `DisplayRewarded` to the SDK, and the outcome comes back as signals.
 * Interstitial requests end here without reaching the SDK.
 */
#include "services/ads/studio_ads.h"

#include "engine/time/clock.h"
#include "game/core/signals/ad_signals.h"
#include "services/sdk/local_page.h"
#include "services/sdk/sdk_settings.h"
#include "services/sdk/studio_sdk.h"

namespace fb {

void AdManager::DisplayRewarded(std::string_view source, std::function<void(bool)> onRewarded,
                                std::function<void()> onClosed) {
    // The time is noted for either result, and before the caller's callback, which can thus
    // already read the new time.
    const auto noteAndAnswer = [onRewarded = std::move(onRewarded)](bool isRewarded) {
        ResetLastInterShowTime();
        if (onRewarded) onRewarded(isRewarded);
    };
    Norvik::AdManager::Instance().ShowRewardedAd(source, noteAndAnswer, std::move(onClosed));
}

bool AdManager::DisplayInterstitial(std::string_view, const std::function<void()>&) { return false; }

bool AdManager::DisplayInterstitialForce(std::string_view, const std::function<void()>& onClosed) {
    // The callback may be empty. It runs before the return, although the result says that nothing
    // was shown.
    if (onClosed) onClosed();
    return false;
}

void AdManager::ResetLastInterShowTime() { s_lastInterstitialShowTime = Time::RealNow(); }

void UpdateBannerVisibilityCommand::Execute() { Norvik::AdManager::Instance().HideBanner(); }

void ShowRewardedCommand::Execute() {
    // The ad outlives this command, so the callbacks hold what they need.
    const auto signals = _adSignals.Shared();
    const std::string source = _source;
    const auto answer = [signals, source](bool isRewarded) {
        signals->OnRewardedResult.Dispatch(source, isRewarded);
        signals->OnRewardedShown.Dispatch();
    };
    // With no ad ready, both signals go out before this method returns, and the noted ad time
    // stays as it was.
    if (!Norvik::AdManager::Instance().IsRewardedAdAvailable()) return answer(false);
    AdManager::DisplayRewarded(source, answer,
                               [signals, source] { signals->OnRewardedResult.Dispatch(source, false); });
}

void RateUsCommand::Execute() {
    constexpr int kFewestPleasedStars = 3;
    // Three stars open the page and two do not, but both are logged.
    if (*_star >= kFewestPleasedStars)
        LocalPage::Open("StorePage")->AddText(SdkSettings::Current().addresses.storePage);
    Data parameters;
    parameters["rate_amount"] = *_star;
    Norvik::Analytics::LogEvent("rate", std::move(parameters));
}

}  // namespace fb
