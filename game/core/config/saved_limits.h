#pragma once

#include "engine/core/fields.h"

namespace fb {

/// The values of the limits that saved records name (game/core/records/saved_bounds.h), from the configuration: the
/// highest rank, unit level and building level that it can give, the largest crate and the shortest wait of a
/// building. Bad configuration throws `DataError`.
Limits SavedLimits();

}  // namespace fb
