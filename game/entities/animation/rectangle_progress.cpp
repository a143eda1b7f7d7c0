/*
 * Draws a gauge by moving a very narrow gradient band up the rectangle.
 */
#include "game/entities/animation/rectangle_progress.h"

#include "engine/core/fields.h"
#include "engine/render/markings.h"
#include "engine/scene/scene_object.h"

namespace fb {

void RectangleProgress::Fill(float ratio) {
    constexpr float kEdgeWidth = 0.01f;

    if (!rectangle) rectangle = Object()->Require<Rectangle>();
    // Measured from the centre: with a height of 4, a ratio of 0.75 gives 1, and 0 gives -2, the
    // bottom edge.
    rectangle->fillStart = kUp * (rectangle->height * (ratio - 0.5f));
    rectangle->fillEnd = rectangle->fillStart + kUp * kEdgeWidth;
}

void RectangleProgress::ListFields(Fields& fields) { fields("rectangle", rectangle); }

}  // namespace fb
