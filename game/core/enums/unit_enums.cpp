/*
 * Holds the name tables for the enums that describe units, weapons, mounts, AI permissions and
 * entity kinds. The argument's type selects the overload, and its value is ignored. Each table is
 * a function-local static: it is built once, on the first call, even if several threads arrive
 * together, and the returned reference stays valid after the call.
 */
#include "game/core/enums/unit_enums.h"

namespace fb {

const EnumNames& NamesOf(UnitType) {
    using enum UnitType;
    static const EnumNames names{
        {BASE, "BASE"},      {FOOT_SOLIDER, "FOOT_SOLIDER"}, {TANK, "TANK"},   {BUNKER, "BUNKER"},
        {STATIC, "STATIC"},  {LIFE_SAVER, "LIFE_SAVER"},     {MOUNT, "MOUNT"}, {HELICOPTER, "HELICOPTER"},
        {MINIGUN, "MINIGUN"}};
    return names;
}

// `using enum` stays inside each function because enumerators repeat between the types: `MINIGUN`
// is 8 as a `UnitType` but 12 as a `WeaponType`, and `NONE` occurs in three of the enums.
const EnumNames& NamesOf(WeaponType) {
    using enum WeaponType;
    static const EnumNames names{{NONE, "NONE"},
                                 {MELEE, "MELEE"},
                                 {MAUSER_RIFLE, "MAUSER_RIFLE"},
                                 {TANK_CANNON, "TANK_CANNON"},
                                 {AK, "AK"},
                                 {SHOTGUN, "SHOTGUN"},
                                 {MORTAR, "MORTAR"},
                                 {FLAMETHROWER, "FLAMETHROWER"},
                                 {BAZOOKA, "BAZOOKA"},
                                 {BOMB, "BOMB"},
                                 {HELICOPTER_ROCKET, "HELICOPTER_ROCKET"},
                                 {HELICOPTER_ROCKET_EXPLOSION, "HELICOPTER_ROCKET_EXPLOSION"},
                                 {MINIGUN, "MINIGUN"}};
    return names;
}

const EnumNames& NamesOf(MountType) {
    using enum MountType;
    static const EnumNames names{{NONE, "NONE"},
                                 {HORSE, "HORSE"},
                                 {MOTORCYCLE, "MOTORCYCLE"},
                                 {JEEP, "JEEP"},
                                 {MOTORCYCLE_SINGLE, "MOTORCYCLE_SINGLE"},
                                 {PLANE, "PLANE"},
                                 {MECH, "MECH"}};
    return names;
}

const EnumNames& NamesOf(AIFlags) {
    using enum AIFlags;
    // These values are single bits meant to be combined, hence `Flags` instead of a plain list.
    // `CAN_MOVE` together with `CAN_AIM` is 4 + 8 = 12, which has no entry of its own.
    static const EnumNames names = EnumNames::Flags({{CAN_MOVE, "CAN_MOVE"},
                                                     {CAN_AIM, "CAN_AIM"},
                                                     {CAN_ATTACK, "CAN_ATTACK"},
                                                     {CAN_ATTACK_WHILE_MOVING, "CAN_ATTACK_WHILE_MOVING"},
                                                     {CAN_MOVE_FOR_COMBAT, "CAN_MOVE_FOR_COMBAT"}});
    return names;
}

const EnumNames& NamesOf(GameEntityType) {
    using enum GameEntityType;
    static const EnumNames names{{NONE, "NONE"}, {UNIT, "UNIT"}, {BUILDING, "BUILDING"}};
    return names;
}

}  // namespace fb
