#pragma once

#include <string>

#include "engine/core/lifetime.h"

namespace fb {

class SceneObject;

/// Asks for the arrow that leads the player somewhere, and is the parameter of the screen that shows it.
struct IndicateLocationArgs {
    /// Without a `from`, the arrow starts at the player.
    bool userPlayerIfFromIsNull = false;
    Handle<SceneObject> from;
    Handle<SceneObject> to;
    /// In seconds; at 0 or less the arrow stays until it is cleared.
    float selfDestroyAfter = 0;
    std::string message;
    /// Removes the arrow instead.
    bool clear = false;
};

}  // namespace fb
