#pragma once

#include "engine/scene/component.h"

namespace fb {

/// Lets data name the units, and their weapons, controllers, areas and animation behaviours.
void AddUnitTypes(ComponentTypes& types);

}  // namespace fb
