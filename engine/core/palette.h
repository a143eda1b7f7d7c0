#pragma once

#include "engine/core/math.h"

namespace fb {

class DataCursor;

/// Reads "#rrggbb", "#rrggbbaa" or a name from assets/Palette.json. It may go on with "*0.8" to be darker, "*1.2" to
/// be lighter, and "@0.5" to be half as opaque.
Color ReadColorText(const DataCursor& at);

}  // namespace fb
