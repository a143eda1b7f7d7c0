#pragma once

#include "engine/scene/component.h"

namespace fb {

/// Adds the engine's built-in component types to the game's.
ComponentTypes WithEngineTypes(ComponentTypes types);

}  // namespace fb
