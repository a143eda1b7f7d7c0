#pragma once

#include "engine/core/math.h"
#include "game/core/enums/unit_enums.h"

namespace fb {

class CombatUnit;
class UnitVo;

/// A unit at its post: it fires at what comes near, and chases nobody.
inline constexpr AIFlags kGuardFlags = AIFlags::CAN_MOVE | AIFlags::CAN_AIM | AIFlags::CAN_ATTACK;
/// A unit that has been sent into battle.
inline constexpr AIFlags kBattleFlags = kGuardFlags | AIFlags::CAN_MOVE_FOR_COMBAT;

/// Sends a stacked soldier or tank to its place on the grid, and returns it. Null for any other unit, and for a dead
/// one: his record stays on the stack while his object may already show somebody else.
CombatUnit* SendToStandPoint(const UnitVo& unit, Vec3 point);

}  // namespace fb
