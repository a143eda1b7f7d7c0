/*
 * Supplies the text for the `SoundType` members from a single table. The table comes into being on
 * the first call and is then shared by reference, so later calls cost no rebuilding.
 */
#include "game/core/enums/sound_type.h"

namespace fb {

// Any `SoundType` value will do as the argument, since it serves only to pick this overload among
// the other enumerations' `NamesOf` functions. Callers get a const reference and cannot add or
// change rows.
const EnumNames& NamesOf(SoundType) {
    using enum SoundType;
    // Rows are not grouped by subject: `TANK_FIRE` and `TANK_EXPLOSION` stand early, `TANK_IDLE`,
    // `TANK_MOVING` and `TANK_DEAD` near the end. Search the whole list before adding a name.
    // `JEEP`, `MOTOR`, `PLANE`, `TRUCK` and `TANK` each have both an `_IDLE` and a `_MOVING` row.
    // The strings are separate literals, so renaming a member leaves its text as it was until that
    // is edited too.
    static const EnumNames names{{NONE, "NONE"},
                                 {MAUSER_FIRE, "MAUSER_FIRE"},
                                 {AK_FIRE, "AK_FIRE"},
                                 {SHOTGUN_FIRE, "SHOTGUN_FIRE"},
                                 {BAZOOKA_FIRE, "BAZOOKA_FIRE"},
                                 {BAZOOKA_EXPLOSION, "BAZOOKA_EXPLOSION"},
                                 {FLAMETHROWER_FIRE, "FLAMETHROWER_FIRE"},
                                 {TANK_FIRE, "TANK_FIRE"},
                                 {TANK_EXPLOSION, "TANK_EXPLOSION"},
                                 {MORTAR_FIRE, "MORTAR_FIRE"},
                                 {MORTAR_EXPLOSION, "MORTAR_EXPLOSION"},
                                 {BOMB_FIRE, "BOMB_FIRE"},
                                 {BOMB_EXPLOSION, "BOMB_EXPLOSION"},
                                 {CHARGE, "CHARGE"},
                                 {TAG_COLLECT, "TAG_COLLECT"},
                                 {TAG_SPEND, "TAG_SPEND"},
                                 {BUILDING_UPGRADED, "BUILDING_UPGRADED"},
                                 {NUKE_ALARM, "NUKE_ALARM"},
                                 {NUKE_EXPLODE, "NUKE_EXPLODE"},
                                 {RANK_UP, "RANK_UP"},
                                 {NEW_SOLDIER_SPAWNED, "NEW_SOLDIER_SPAWNED"},
                                 {CHARGE_AREA_ENTER, "CHARGE_AREA_ENTER"},
                                 {PLAYER_DEAD, "PLAYER_DEAD"},
                                 {PLAYER_RESPAWN, "PLAYER_RESPAWN"},
                                 {DROP_BOX_DOWN, "DROP_BOX_DOWN"},
                                 {DROP_BOX_OPEN, "DROP_BOX_OPEN"},
                                 {SOLDIER_EQUIP_WEAPON, "SOLDIER_EQUIP_WEAPON"},
                                 {MAX_CAPACITY, "MAX_CAPACITY"},
                                 {BASE_CAPTURED, "BASE_CAPTURED"},
                                 {FLAG_DROPPING, "FLAG_DROPPING"},
                                 {JEEP_IDLE, "JEEP_IDLE"},
                                 {JEEP_MOVING, "JEEP_MOVING"},
                                 {MOTOR_IDLE, "MOTOR_IDLE"},
                                 {MOTOR_MOVING, "MOTOR_MOVING"},
                                 {PLANE_IDLE, "PLANE_IDLE"},
                                 {PLANE_MOVING, "PLANE_MOVING"},
                                 {TRUCK_IDLE, "TRUCK_IDLE"},
                                 {TRUCK_MOVING, "TRUCK_MOVING"},
                                 {NUKE_BUTTON_CLICK, "NUKE_BUTTON_CLICK"},
                                 {TANK_IDLE, "TANK_IDLE"},
                                 {TANK_MOVING, "TANK_MOVING"},
                                 {PLANE_BOMB_REARM, "PLANE_BOMB_REARM"},
                                 {TANK_DEAD, "TANK_DEAD"},
                                 {AMMO_FACTORY_PRESS, "AMMO_FACTORY_PRESS"}};
    // Returning a reference is sound only because `names` is static and lives on after the
    // function ends.
    return names;
}

}  // namespace fb
