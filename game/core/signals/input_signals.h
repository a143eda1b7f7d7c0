#pragma once

#include "engine/core/math.h"
#include "framework/kernel/signal.h"

namespace fb {

/// The player's steering.
struct InputSignals {
    /// In every physics step.
    Signal<Vec2> OnJoystickAxis;
};

}  // namespace fb
