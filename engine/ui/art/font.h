#pragma once

#include <memory>
#include <unordered_map>

#include "engine/ui/art/atlas.h"

namespace fb {

/// One character's picture. Lengths are in ems, from the pen on the baseline, y up.
struct Glyph {
    float advance = 0;
    Vec2 bottomLeft{0};
    Vec2 size{0};
    AtlasRegion region;
    bool isMissing = false;
};

/// The system's Chinese font, made bold. Glyphs are kept as distance fields, so one picture serves every size and
/// outline.
class Font {
public:
    /// How far from a glyph's edge its field reaches, in ems: the limit of an outline's width.
    static constexpr float kFieldReach = 0.1875f;
    static constexpr int kPixelsPerEm = 80;

    /// Throws, saying what to install, when the system has no font with Chinese characters.
    Font();
    ~Font();

    const Glyph& GlyphFor(char32_t character);
    const Atlas& GetAtlas() const { return _atlas; }

private:
    struct Face;

    Glyph Rasterise(char32_t character);

    std::unique_ptr<Face> _face;
    Atlas _atlas;
    std::unordered_map<char32_t, Glyph> _glyphs;
};

}  // namespace fb
