#pragma once

#include "framework/kernel/signal.h"
#include "engine/core/math.h"

namespace fb {

/// The player's steering.
struct InputSignals {
    /// In every physics step.
    Signal<Vec2> OnJoystickAxis;
};

}  // namespace fb
