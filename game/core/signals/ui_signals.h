#pragma once

#include <string>
#include <vector>

#include "framework/kernel/signal.h"

namespace fb {

/// What concerns several screens.
struct UISignals {
    /// Screen keys.
    Signal<std::vector<std::string>> HideScreens;
    Signal<std::vector<std::string>> ShowScreens;
    /// The number of stars.
    Signal<int> RateUs;
    Signal<> OnAirSupportScreenVisible;
    Signal<> OnAirSupportScreenHidden;
};

}  // namespace fb
