#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "game/core/flow/base_updater_command.h"

// The base game's ads, through the studio's SDK. This edition shows its ads through `ZERodUvuvero` instead, so the
// banner and the interstitials here are switched off.

namespace fb {

struct AdSignals;

/// Shows the studio's ads, and remembers when the last one was seen.
class AdManager {
public:
    static constexpr float s_interstitialInterval_A = 60;
    static constexpr float s_interstitialInterval_B = 120;

    static void DisplayRewarded(std::string_view source, std::function<void(bool isRewarded)> onRewarded,
                                std::function<void()> onClosed);
    /// Shows nothing, and never calls back.
    static bool DisplayInterstitial(std::string_view source, const std::function<void()>& onClosed);
    /// Shows nothing, and calls back at once.
    static bool DisplayInterstitialForce(std::string_view source, const std::function<void()>& onClosed);

    static void ResetLastInterShowTime();
    /// In real seconds.
    static float LastInterstitialShowTime() { return s_lastInterstitialShowTime; }
    static float InterstetialInterval() { return s_interstitialInterval_A; }

    static void ResetStatics() { s_lastInterstitialShowTime = 0; }

private:
    static inline float s_lastInterstitialShowTime = 0;
};

/// Takes the request for a banner, and shows none.
class SetBannerCommand : public MVCCommand<> {
    Payload<bool> _state{this};

    void Execute() override {}
};

/// Hides the studio's banner.
class UpdateBannerVisibilityCommand : public MVCCommand<> {
    void Execute() override;
};

/// Ends as it begins, and so shows no timed interstitial.
class ShowInterstitialUpdaterCommand : public BaseUpdaterCommand {
    void OnInit() override { Remove(); }
};

/// Shows a rewarded ad. An earned reward is followed by a false result when the ad closes: act on the first true one.
class ShowRewardedCommand : public MVCCommand<> {
    Payload<std::string> _source{this};
    Inject<AdSignals> _adSignals{this};

    void Execute() override;
};

/// Reports the player's rating, and takes a pleased player to the store's page.
class RateUsCommand : public MVCCommand<> {
    Payload<int> _star{this};

    void Execute() override;
};

/// This edition never asks for a rating by itself.
class ShowRateUsScreenCommand : public MVCCommand<> {
    void Execute() override {}
};

}  // namespace fb
