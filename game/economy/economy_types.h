#pragma once

#include "engine/scene/component.h"

namespace fb {

/// Tags, their stackers and aligners, and the displays on pads.
void AddEconomyTypes(ComponentTypes& types);

}  // namespace fb
