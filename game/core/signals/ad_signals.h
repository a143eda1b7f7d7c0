#pragma once

#include <string>

#include "framework/kernel/signal.h"

namespace fb {

/// Advertisements.
struct AdSignals {
    /// The reward's name.
    Signal<std::string> ShowRewarded;
    /// The reward's name, and whether it was earned.
    Signal<std::string, bool> OnRewardedResult;
    Signal<bool> SetBanner;
    Signal<> UpdateBannerVisibility;
    Signal<> OnInterShown;
    Signal<> OnRewardedShown;
};

}  // namespace fb
