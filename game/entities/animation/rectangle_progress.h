#pragma once

#include "engine/scene/component.h"

namespace fb {

class Rectangle;

/// Uses a rectangle's gradient as a gauge with a hard edge.
class RectangleProgress : public Component {
public:
    /// By default the one on this object.
    Handle<Rectangle> rectangle;

    /// The gradient's start colour covers this share of the height, from the bottom.
    void Fill(float ratio);
    void ListFields(Fields& fields) override;
};

}  // namespace fb
