#pragma once

#include "engine/scene/component.h"

namespace fb {

/// The buildings of the base, the nuke, and the small animations of buildings and props.
void AddBuildingTypes(ComponentTypes& types);

}  // namespace fb
