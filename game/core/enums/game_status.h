#pragma once

#include "engine/core/enum_names.h"
#include "game/core/enums/flags.h"

// Saves hold these numbers: never change one.

namespace fb {

/// The game's run state. Several flags can be set at once.
enum class GameStatus { None = 0, Blocked = 2, ON_IDLE = 4, ON_COMBAT = 8 };
const EnumNames& NamesOf(GameStatus);
template <>
inline constexpr bool kIsFlags<GameStatus> = true;

/// A context that has a scene of its own.
enum class ContextType { NONE = 0, LEVEL_CONTEXT = 1 };
const EnumNames& NamesOf(ContextType);

}  // namespace fb
