/*
 * Supplies the text of each tutorial step from one table, built on the first call and shared
 * afterwards.
 */
#include "game/core/enums/tutorial_type.h"

namespace fb {

const EnumNames& NamesOf(TutorialType) {
    using enum TutorialType;
    // Saved keys contain these texts: renaming one would orphan what is stored under it.
    static const EnumNames names{{SHOW_FIRST_TENT, "SHOW_FIRST_TENT"},
                                 {SHOW_RANK_AREA, "SHOW_RANK_AREA"},
                                 {SHOW_FLAG, "SHOW_FLAG"},
                                 {USE_NUKE, "USE_NUKE"},
                                 {USE_AIRPORT, "USE_AIRPORT"},
                                 {AMMO_UPGRADE, "AMMO_UPGRADE"}};
    return names;
}

}  // namespace fb
