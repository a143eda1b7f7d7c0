/*
 * Supplies the text for the `CameraKey` members from one table, built on the first call and shared
 * by later ones.
 */
#include "game/core/enums/camera_key.h"

namespace fb {

const EnumNames& NamesOf(CameraKey) {
    using enum CameraKey;
    static const EnumNames names{{PLAYER_CAMERA, "PLAYER_CAMERA"},
                                 {PAN_CAMERA, "PAN_CAMERA"},
                                 {CUT_CAMERA, "CUT_CAMERA"},
                                 {PLANE_CAMERA, "PLANE_CAMERA"}};
    return names;
}

}  // namespace fb
