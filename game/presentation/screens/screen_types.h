#pragma once

#include "engine/scene/component.h"

namespace fb {

/// The views of the sixteen screens, and the motions that their templates use.
void AddScreenTypes(ComponentTypes& types);

}  // namespace fb
