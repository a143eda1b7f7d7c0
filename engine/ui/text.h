#pragma once

#include <string>

#include "engine/ui/graphic.h"

namespace fb {

/// UTF-8 text, outlined unless told otherwise, in the middle of its rectangle's height. Text that is too wide for the
/// rectangle shrinks, or wraps and then shrinks to the height. A rectangle of no width sets no limit.
class Text : public Graphic {
public:
    enum class Align { LEFT, CENTER, RIGHT };

    std::string text;
    /// The height of a Chinese character.
    float size = 48;
    Align align = Align::CENTER;
    bool wrap = false;
    /// As a share of `size`, up to 0.15.
    float outline = 0.11f;
    Color outlineColor = kInk;

    void Paint(Painter& painter, ArtCache& art, const Rect& rect) override;
    void ListFields(Fields& fields) override;
};

}  // namespace fb
