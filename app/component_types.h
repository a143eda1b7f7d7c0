#pragma once

#include "engine/scene/component.h"

namespace fb {

/// Every component type of the framework, the game and the edition that data can name.
ComponentTypes GameComponentTypes();

}  // namespace fb
