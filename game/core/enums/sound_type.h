/*
 * Gives every sound effect of the game a fixed number, so that code can name a sound by key. The
 * values run without a gap from 0 to 43, and the type has its own `NamesOf` overload for turning a
 * key into text.
 */
#pragma once

#include "engine/core/enum_names.h"

namespace fb {

/// The key of the sound list.
enum class SoundType {
    NONE = 0,
    MAUSER_FIRE = 1,
    AK_FIRE = 2,
    SHOTGUN_FIRE = 3,
    BAZOOKA_FIRE = 4,
    BAZOOKA_EXPLOSION = 5,
    FLAMETHROWER_FIRE = 6,
    TANK_FIRE = 7,
    TANK_EXPLOSION = 8,
    MORTAR_FIRE = 9,
    MORTAR_EXPLOSION = 10,
    BOMB_FIRE = 11,
    BOMB_EXPLOSION = 12,
    CHARGE = 13,
    TAG_COLLECT = 14,
    TAG_SPEND = 15,
    BUILDING_UPGRADED = 16,
    NUKE_ALARM = 17,
    NUKE_EXPLODE = 18,
    RANK_UP = 19,
    NEW_SOLDIER_SPAWNED = 20,
    CHARGE_AREA_ENTER = 21,
    PLAYER_DEAD = 22,
    PLAYER_RESPAWN = 23,
    DROP_BOX_DOWN = 24,
    DROP_BOX_OPEN = 25,
    SOLDIER_EQUIP_WEAPON = 26,
    MAX_CAPACITY = 27,
    BASE_CAPTURED = 28,
    FLAG_DROPPING = 29,
    JEEP_IDLE = 30,
    JEEP_MOVING = 31,
    MOTOR_IDLE = 32,
    MOTOR_MOVING = 33,
    PLANE_IDLE = 34,
    PLANE_MOVING = 35,
    TRUCK_IDLE = 36,
    TRUCK_MOVING = 37,
    NUKE_BUTTON_CLICK = 38,
    TANK_IDLE = 39,
    TANK_MOVING = 40,
    PLANE_BOMB_REARM = 41,
    TANK_DEAD = 42,
    AMMO_FACTORY_PRESS = 43,
};
// The argument picks the overload by its type, so that several enums can share one function name.
const EnumNames& NamesOf(SoundType);

}  // namespace fb
