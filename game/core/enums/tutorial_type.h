#pragma once

#include "engine/core/enum_names.h"

namespace fb {

/// A step of the tutorial. The names are part of saved keys.
enum class TutorialType {
    SHOW_FIRST_TENT = 0,
    SHOW_RANK_AREA = 1,
    SHOW_FLAG = 2,
    USE_NUKE = 3,
    USE_AIRPORT = 4,
    AMMO_UPGRADE = 5,
};
const EnumNames& NamesOf(TutorialType);

}  // namespace fb
