#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/art/font.h"

namespace fb {

/// Malformed bytes each become U+FFFD.
std::u32string DecodeUtf8(std::string_view text);

/// A block of text set in lines. Lengths are in ems, from the block's centre, y up.
struct TextLayout {
    struct Placed {
        const Glyph* glyph;
        Vec2 pen;
    };

    std::vector<Placed> glyphs;
    Vec2 size{0};
};

/// Breaks at line feeds and wherever a line would pass `maxWidth`: between Chinese characters or after a space.
/// `alignment` places the shorter lines: 0 left, 0.5 centred, 1 right.
TextLayout LayOutText(Font& font, std::string_view text, float maxWidth, float alignment);

}  // namespace fb
