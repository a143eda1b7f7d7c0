#pragma once

#include "engine/ui/art/atlas.h"

namespace fb {

/// Turns a one-channel coverage picture into one of distances to its edge, `spread` pixels larger on every side.
/// A byte of 128 lies on the edge, 255 is `spread` pixels inside and 0 as far outside.
Bitmap MakeDistanceField(const Bitmap& coverage, int spread);

}  // namespace fb
