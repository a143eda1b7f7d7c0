#pragma once

#include "engine/core/enum_names.h"

namespace fb {

/// Which virtual camera is live.
enum class CameraKey { PLAYER_CAMERA = 0, PAN_CAMERA = 1, CUT_CAMERA = 2, PLANE_CAMERA = 3 };
const EnumNames& NamesOf(CameraKey);

}  // namespace fb
