#pragma once

namespace fb {

/// The highest rank that the configuration gives. A save may hold a higher one, of a version that gave more ranks.
/// Bad configuration throws `DataError`.
int TopRank();

}  // namespace fb
