#pragma once

#include "engine/scene/component.h"

namespace fb {

/// Lets data name the managers of cameras, sounds, shots and clusters, and their parts.
void AddCombatTypes(ComponentTypes& types);

}  // namespace fb
