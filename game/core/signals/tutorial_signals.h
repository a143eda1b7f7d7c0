#pragma once

#include "framework/kernel/signal.h"

namespace fb {

/// Requests to start a step of the tutorial, which decides itself whether it is due.
struct TutorialSignals {
    Signal<> ShowFirstTentTutorial;
    Signal<> ShowRankAreaTutorial;
    Signal<> ShowCaptureFlagTutorial;
    Signal<> UseNukeTutorial;
    Signal<> UseAirportTutorial;
};

}  // namespace fb
