/*
 * Holds the name tables of the currency enumerations, each built once, on the first call of its
 * `NamesOf` overload.
 */
#include "game/core/enums/currency_enums.h"

namespace fb {

const EnumNames& NamesOf(CurrencyType) {
    using enum CurrencyType;
    // There is no `NONE` row: zero is `DOG_TAG_GREY`, so a zero-initialised value already names a
    // real currency.
    static const EnumNames names{{DOG_TAG_GREY, "DOG_TAG_GREY"}, {DOG_TAG_YELLOW, "DOG_TAG_YELLOW"}, {AMMO, "AMMO"}};
    return names;
}

const EnumNames& NamesOf(CurrencySource) {
    using enum CurrencySource;
    static const EnumNames names{{NOT_SPECIFIED, "NOT_SPECIFIED"},
                                 {GROUND, "GROUND"},
                                 {STORAGE_BOX, "STORAGE_BOX"},
                                 {DEAD, "DEAD"},
                                 {UPGRADE_BUILDING, "UPGRADE_BUILDING"},
                                 {DROP_BOX, "DROP_BOX"},
                                 {EXCHANGE_BUILDING, "EXCHANGE_BUILDING"},
                                 {AMMO_PRODUCER, "AMMO_PRODUCER"},
                                 {INITIAL_DISPENSER, "INITIAL_DISPENSER"},
                                 {MOUNT_PURCHASE, "MOUNT_PURCHASE"},
                                 {CHEAT, "CHEAT"}};
    return names;
}

const EnumNames& NamesOf(ItemType) {
    using enum ItemType;
    // The numbers do not carry over to `CurrencyType`: 1 is `DOG_TAG` here but `DOG_TAG_YELLOW`
    // there, though `AMMO` is 2 in both.
    static const EnumNames names{{NONE, "NONE"}, {DOG_TAG, "DOG_TAG"}, {AMMO, "AMMO"}};
    return names;
}

}  // namespace fb
