#pragma once

#include "engine/scene/component.h"

namespace fb {

/// Adds the boot components, the three roots and the managers of units, buildings and the player.
void AddContextTypes(ComponentTypes& types);

}  // namespace fb
