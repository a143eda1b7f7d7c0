#pragma once

namespace fb {

/// The levels up to this index teach the game.
inline constexpr int kLastTutorialLevel = 2;

}  // namespace fb
