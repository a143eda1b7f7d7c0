#pragma once

#include "engine/scene/component.h"

namespace fb {

/// Adds the framework's components that templates and scenes can name.
void AddFrameworkTypes(ComponentTypes& types);

}  // namespace fb
