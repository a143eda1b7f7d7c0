#pragma once

namespace fb {

/// The scene that the game starts in. It loads all the rest.
inline constexpr const char* kBootScene = "Boot";

}  // namespace fb
