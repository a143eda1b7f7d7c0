#pragma once

#include <string>

#include "framework/kernel/signal.h"

namespace fb {

/// A payment into a building, or its upgrade.
struct InteractionArgs {
    /// The building's `orderInHq` + 1000 * (level index + 1).
    std::string level_id;
    /// The building's name.
    std::string game_id;
};

/// What the studio's analytics want to hear of.
struct AnalyticsSignals {
    Signal<InteractionArgs> OnUpgradeInteract;
    Signal<InteractionArgs> OnUpgrade;
};

}  // namespace fb
