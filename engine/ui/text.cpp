/*
 * Lays text out in units of its em, finds the em that fits the rectangle, and paints the glyphs in
 * up to three passes. Wrapping text is laid out anew at every smaller em, as more then fits on a
 * line; a final scaling deals with any width left over.
 */
#include "engine/ui/text.h"

#include "engine/core/fields.h"
#include "engine/ui/art/art_cache.h"
#include "engine/ui/art/text_layout.h"
#include "engine/ui/draw/painter.h"

namespace fb {

namespace {

constexpr float kWidestOutline = 0.15f;
/// How far the outline is repeated below the text, in outline widths.
constexpr float kDrop = 0.5f;
constexpr float kShrinkStep = 0.92f;
constexpr float kSmallestShare = 0.3f;
const Vec4 kBottomShade{0.9f, 0.9f, 0.94f, 1};

}  // namespace

const EnumNames& NamesOf(Text::Align) {
    using enum Text::Align;
    static const EnumNames names{{LEFT, "LEFT"}, {CENTER, "CENTER"}, {RIGHT, "RIGHT"}};
    return names;
}

void Text::Paint(Painter& painter, ArtCache& art, const Rect& rect) {
    if (text.empty() || size <= 0) return;
    // Relies on the order of `Align`: LEFT, CENTER and RIGHT become 0, 0.5 and 1.
    const float alignment = static_cast<int>(align) / 2.f;
    const Vec2 room = rect.Size();
    const bool wraps = wrap && room.x > 0;

    float em = size;
    const auto layOut = [&] { return LayOutText(art.font, text, wraps ? room.x / em : INFINITY, alignment); };
    TextLayout layout = layOut();
    // Ends after at most 15 steps, since 0.92 to the 15th is about 0.29. Text may still be too
    // tall then.
    while (wraps && room.y > 0 && layout.size.y * em > room.y && em > size * kSmallestShare) {
        em *= kShrinkStep;
        layout = layOut();
    }
    // Scales the finished layout without breaking lines again. This also catches a word wider than
    // the room, and may go below the smallest share.
    if (room.x > 0 && layout.size.x * em > room.x) em = room.x / layout.size.x;

    // Glyphs are placed around the middle of the layout. Text 100 wide aligned LEFT has its middle
    // 50 from the left edge.
    const Vec2 centre = rect.PointAt({alignment, 0.5f}) + Vec2(layout.size.x * em * (0.5f - alignment), 0);
    const auto paintAll = [&](const Gradient& paint, float growth, float drop) {
        for (const auto& [glyph, pen] : layout.glyphs) {
            const Vec2 corner = centre + (pen + glyph->bottomLeft - Vec2(0, drop)) * em;
            painter.Letter({corner, corner + glyph->size * em}, glyph->region, paint, growth / Font::kFieldReach);
        }
    };
    const Vec4 plain = ToVec4(color);
    if (outline <= 0) return paintAll(plain, 0, 0);

    // The outline lies under the letters twice over, so it fades faster than they do and never darkens them.
    const Vec4 ink = ToVec4(outlineColor.WithAlpha(outlineColor.a * color.a * color.a * painter.tint.a));
    const float width = std::min(outline, kWidestOutline);
    // From back to front: the lowered outline, the outline in place, then the letters.
    paintAll(ink, width, width * kDrop);
    paintAll(ink, width, 0);
    paintAll({plain, plain * kBottomShade}, 0, 0);
}

void Text::ListFields(Fields& fields) {
    Graphic::ListFields(fields);
    fields("text", text)("size", size)("align", align)("wrap", wrap)("outline", outline)("outlineColor", outlineColor);
}

}  // namespace fb
