/*
 * Holds the name tables of the run state and the context type.
 */
#include "game/core/enums/game_status.h"

namespace fb {

const EnumNames& NamesOf(GameStatus) {
    using enum GameStatus;
    // `Flags` suits values that combine: `Blocked | ON_IDLE` is 6, which has no row.
    static const EnumNames names =
        EnumNames::Flags({{None, "None"}, {Blocked, "Blocked"}, {ON_IDLE, "ON_IDLE"}, {ON_COMBAT, "ON_COMBAT"}});
    return names;
}

const EnumNames& NamesOf(ContextType) {
    using enum ContextType;
    static const EnumNames names{{NONE, "NONE"}, {LEVEL_CONTEXT, "LEVEL_CONTEXT"}};
    return names;
}

}  // namespace fb
