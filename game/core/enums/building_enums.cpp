/*
 * Supplies the text for the members of the three building enumerations, one `NamesOf` overload for
 * each. The argument's type alone selects the overload, and its value is ignored. Each overload
 * builds its table on the first call and hands out the same object from then on.
 */
#include "game/core/enums/building_enums.h"

namespace fb {

// The parameter has no name because it is never read: `NamesOf(BuildingType::TENT)` and
// `NamesOf(BuildingType::NONE)` return the same table.
const EnumNames& NamesOf(BuildingType) {
    using enum BuildingType;
    // The list is kept by hand beside the enumeration in the header. A member added there gets no
    // row by itself, so add the row here in the same change.
    static const EnumNames names{{NONE, "NONE"},
                                 {SOLIDER_STACK, "SOLIDER_STACK"},
                                 {TENT, "TENT"},
                                 {TANK_HANGAR, "TANK_HANGAR"},
                                 {DISPENSER, "DISPENSER"},
                                 {RANK_AREA, "RANK_AREA"},
                                 {CHARGE_AREA, "CHARGE_AREA"},
                                 {AMMO_BUILDING, "AMMO_BUILDING"},
                                 {TANK_STACK, "TANK_STACK"},
                                 {HEAL_ZONE, "HEAL_ZONE"},
                                 {NUKE_BUILDING, "NUKE_BUILDING"},
                                 {MEDIC_TENT, "MEDIC_TENT"},
                                 {STORAGE_BOX, "STORAGE_BOX"},
                                 {DROP_BOX, "DROP_BOX"},
                                 {MORTAR_BUILDING, "MORTAR_BUILDING"},
                                 {MOUNT_BUILDING, "MOUNT_BUILDING"},
                                 {AIRPORT_BUILDING, "AIRPORT_BUILDING"},
                                 {EXCHANGE_BUILDING, "EXCHANGE_BUILDING"},
                                 {TENT_2, "TENT_2"},
                                 {TENT_3, "TENT_3"},
                                 {TENT_4, "TENT_4"},
                                 {STATUE_BUILDING, "STATUE_BUILDING"},
                                 {DROP_POD, "DROP_POD"},
                                 {MAGNET, "MAGNET"}};
    // The table is static, so the reference stays valid after the call; an ordinary local would
    // leave it dangling.
    return names;
}

const EnumNames& NamesOf(InteractableType) {
    using enum InteractableType;
    // Some names also occur in `BuildingType` with other numbers: `CHARGE_AREA` is 2 here and 6
    // there, `MAGNET` is 17 here and 23 there. The `using enum` therefore stays inside each
    // function, where the two sets cannot clash.
    static const EnumNames names{{NONE, "NONE"},
                                 {UPGRADE_AREA, "UPGRADE_AREA"},
                                 {CHARGE_AREA, "CHARGE_AREA"},
                                 {STORAGE_AREA_DEPOSIT, "STORAGE_AREA_DEPOSIT"},
                                 {DOG_TAG, "DOG_TAG"},
                                 {DISPENSER, "DISPENSER"},
                                 {ENEMY_FLAG, "ENEMY_FLAG"},
                                 {AMMO_PRODUCE_AREA, "AMMO_PRODUCE_AREA"},
                                 {HEAL_AREA, "HEAL_AREA"},
                                 {NUKE_TRIGGER_AREA, "NUKE_TRIGGER_AREA"},
                                 {MEDIC_TENT_GET_SOLDIERS, "MEDIC_TENT_GET_SOLDIERS"},
                                 {STORAGE_AREA_WITHDRAW, "STORAGE_AREA_WITHDRAW"},
                                 {DROP_BOX, "DROP_BOX"},
                                 {PURCHASE_MOUNT, "PURCHASE_MOUNT"},
                                 {AIRPORT_ENTER_PLANE, "AIRPORT_ENTER_PLANE"},
                                 {EXCHANGE_AREA, "EXCHANGE_AREA"},
                                 {DROP_POD_INTERACTABLE, "DROP_POD_INTERACTABLE"},
                                 {MAGNET, "MAGNET"}};
    return names;
}

const EnumNames& NamesOf(UpgradeType) {
    using enum UpgradeType;
    // `NONE` has a row of its own, so the zero value has a text too.
    static const EnumNames names{{NONE, "NONE"}, {UP_BUILD_MAX_LEVEL, "UP_BUILD_MAX_LEVEL"}};
    return names;
}

}  // namespace fb
