#pragma once

#include "engine/core/enum_names.h"

// Saves hold these numbers: never change one.

namespace fb {

/// The kind of a building, and the key of its prices.
enum class BuildingType {
    NONE = 0,
    SOLIDER_STACK = 1,
    TENT = 2,
    TANK_HANGAR = 3,
    DISPENSER = 4,
    RANK_AREA = 5,
    CHARGE_AREA = 6,
    AMMO_BUILDING = 7,
    TANK_STACK = 8,
    HEAL_ZONE = 9,
    NUKE_BUILDING = 10,
    MEDIC_TENT = 11,
    STORAGE_BOX = 12,
    DROP_BOX = 13,
    MORTAR_BUILDING = 14,
    MOUNT_BUILDING = 15,
    AIRPORT_BUILDING = 16,
    EXCHANGE_BUILDING = 17,
    TENT_2 = 18,
    TENT_3 = 19,
    TENT_4 = 20,
    STATUE_BUILDING = 21,
    DROP_POD = 22,
    MAGNET = 23,
};
const EnumNames& NamesOf(BuildingType);

/// The kind of an area that the player can enter.
enum class InteractableType {
    NONE = 0,
    UPGRADE_AREA = 1,
    CHARGE_AREA = 2,
    STORAGE_AREA_DEPOSIT = 3,
    DOG_TAG = 4,
    DISPENSER = 5,
    ENEMY_FLAG = 6,
    AMMO_PRODUCE_AREA = 7,
    HEAL_AREA = 8,
    NUKE_TRIGGER_AREA = 9,
    MEDIC_TENT_GET_SOLDIERS = 10,
    STORAGE_AREA_WITHDRAW = 11,
    DROP_BOX = 12,
    PURCHASE_MOUNT = 13,
    AIRPORT_ENTER_PLANE = 14,
    EXCHANGE_AREA = 15,
    DROP_POD_INTERACTABLE = 16,
    MAGNET = 17,
};
const EnumNames& NamesOf(InteractableType);

/// The kind of an entry of the upgrade table.
enum class UpgradeType { NONE = 0, UP_BUILD_MAX_LEVEL = 1 };
const EnumNames& NamesOf(UpgradeType);

}  // namespace fb
