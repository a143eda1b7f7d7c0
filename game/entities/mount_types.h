#pragma once

#include "engine/scene/component.h"

namespace fb {

/// The mounts, what moves on vehicles, and the props that fall from the sky.
void AddMountTypes(ComponentTypes& types);

}  // namespace fb
