/*
 * Runs the main scene's ad loop: interstitials on most channels, reward offers on the Oppo ones.
 */
#include "services/ads/main_scene_ad.h"

#include "engine/core/random.h"
#include "engine/storage/preferences.h"
#include "services/hooks/ads_manager.h"

namespace fb {
namespace {

constexpr std::string_view kFirstTimeKey = "MainSceneAd_IsFirstTimeInGame";
constexpr float kNewcomerGraceSeconds = 60;

// Read afresh for each turn, so a new `waitTime` takes effect from the next wait.
RealSeconds Interval() { return {static_cast<float>(MainSceneAd::waitTime)}; }

}  // namespace

bool MainSceneAd::IsFirstTimeInGame() { return Preferences::GetInt(kFirstTimeKey, 1) == 1; }
void MainSceneAd::SetIsFirstTimeInGame(bool isFirstTime) { Preferences::SetInt(kFirstTimeKey, isFirstTime); }

void MainSceneAd::ResetStatics() {
    canShowAd = false;
    waitTime = kDefaultWaitTime;
}

void MainSceneAd::ListFields(Fields& fields) { fields("oppoRewardPanel", oppoRewardPanel); }

Routine MainSceneAd::ShowAd() { return ZERodUvuvero::IsOppoChannel() ? ShowOffers() : ShowInterstitials(); }

Routine MainSceneAd::ShowInterstitials() {
    while (true) {
        co_await Interval();
        ZERodUvuvero::showInterstitial(ZERodUvuvero::pause);
    }
}

Routine MainSceneAd::ShowOffers() {
    // The grace comes on top of the first interval: with the default of 10 seconds, a newcomer's
    // first offer appears after 70.
    if (IsFirstTimeInGame()) co_await RealSeconds{kNewcomerGraceSeconds};
    while (true) {
        co_await Interval();
        oppoRewardPanel->Show(Random::Range(0, 2) == 0);
        // Cleared only once an offer was shown, so leaving earlier keeps the grace. The next
        // interval starts after the panel closes.
        SetIsFirstTimeInGame(false);
        while (oppoRewardPanel->IsOpen()) co_await NextFrame{};
    }
}

}  // namespace fb
