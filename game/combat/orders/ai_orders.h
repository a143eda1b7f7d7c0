#pragma once

#include "game/core/enums/unit_enums.h"

namespace fb {

/// A unit at its post: it fires at what comes near, and chases nobody.
inline constexpr AIFlags kGuardFlags = AIFlags::CAN_MOVE | AIFlags::CAN_AIM | AIFlags::CAN_ATTACK;
/// A unit that has been sent into battle.
inline constexpr AIFlags kBattleFlags = kGuardFlags | AIFlags::CAN_MOVE_FOR_COMBAT;

}  // namespace fb
