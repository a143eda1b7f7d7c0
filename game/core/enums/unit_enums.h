#pragma once

#include "engine/core/enum_names.h"
#include "game/core/enums/flags.h"

// Saves hold these numbers: never change one.

namespace fb {

/// The kind of a unit, and what a stack building holds.
enum class UnitType {
    BASE = 0,
    FOOT_SOLIDER = 1,
    TANK = 2,
    BUNKER = 3,
    STATIC = 4,
    LIFE_SAVER = 5,
    MOUNT = 6,
    HELICOPTER = 7,
    MINIGUN = 8,
};
const EnumNames& NamesOf(UnitType);

/// A unit's weapon, or the one that a shot came from.
enum class WeaponType {
    NONE = 0,
    MELEE = 1,
    MAUSER_RIFLE = 2,
    TANK_CANNON = 3,
    AK = 4,
    SHOTGUN = 5,
    MORTAR = 6,
    FLAMETHROWER = 7,
    BAZOOKA = 8,
    BOMB = 9,
    HELICOPTER_ROCKET = 10,
    HELICOPTER_ROCKET_EXPLOSION = 11,
    MINIGUN = 12,
};
const EnumNames& NamesOf(WeaponType);

/// What the player rides.
enum class MountType {
    NONE = 0,
    HORSE = 1,
    MOTORCYCLE = 2,
    JEEP = 3,
    MOTORCYCLE_SINGLE = 4,
    PLANE = 5,
    MECH = 6,
};
const EnumNames& NamesOf(MountType);

/// What a combat unit may do. `AIFlags{}` allows nothing.
enum class AIFlags {
    CAN_MOVE = 4,
    CAN_AIM = 8,
    CAN_ATTACK = 16,
    CAN_ATTACK_WHILE_MOVING = 32,
    CAN_MOVE_FOR_COMBAT = 64,
};
const EnumNames& NamesOf(AIFlags);
template <>
inline constexpr bool kIsFlags<AIFlags> = true;

/// Whether an entity is a unit or a building.
enum class GameEntityType { NONE = 0, UNIT = 1, BUILDING = 2 };
const EnumNames& NamesOf(GameEntityType);

}  // namespace fb
