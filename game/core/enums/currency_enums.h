#pragma once

#include "engine/core/enum_names.h"

// Saves hold these numbers: never change one.

namespace fb {

/// What a purse entry or a price line counts.
enum class CurrencyType { DOG_TAG_GREY = 0, DOG_TAG_YELLOW = 1, AMMO = 2 };
const EnumNames& NamesOf(CurrencyType);

/// Why currency moves.
enum class CurrencySource {
    NOT_SPECIFIED = 0,
    GROUND = 1,
    STORAGE_BOX = 2,
    DEAD = 3,
    UPGRADE_BUILDING = 4,
    DROP_BOX = 5,
    EXCHANGE_BUILDING = 6,
    AMMO_PRODUCER = 7,
    INITIAL_DISPENSER = 8,
    MOUNT_PURCHASE = 9,
    CHEAT = 10,
};
const EnumNames& NamesOf(CurrencySource);

/// Obsolete: use `CurrencyType`.
enum class ItemType { NONE = 0, DOG_TAG = 1, AMMO = 2 };
const EnumNames& NamesOf(ItemType);

}  // namespace fb
