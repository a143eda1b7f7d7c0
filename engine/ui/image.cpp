/*
 * Paints either a sprite fitted into the rectangle or a box built up in layers from one colour.
 * `Paint` handles the fill and then hands over to `PaintPicture` or `PaintBox`. A partial fill
 * shortens a box but cuts a picture, and a radial fill cuts both. The cuts are state on the
 * painter, so `Paint` clears them before it returns.
 */
#include "engine/ui/image.h"

#include "engine/ui/art/art_cache.h"
#include "engine/ui/art/icon.h"
#include "engine/ui/draw/painter.h"
#include "engine/ui/rect_transform.h"

namespace fb {

namespace {

/// Applied to the colour squared, which is deeper and not merely greyer.
const Vec4 kLipShade{0.8f, 0.76f, 0.76f, 1};
const Vec4 kShadowColor{0.04f, 0.06f, 0.14f, 0.35f};

/// The two sides of a wedge of at most half a turn. Turns count clockwise from the top.
std::vector<HalfPlane> Wedge(Vec2 centre, float fromTurns, float toTurns) {
    // The direction of clockwise travel at that turn: right at 0, down at 0.25. The wedge lies
    // ahead of its first side and behind its second, and two half planes cannot enclose more than
    // half a turn.
    const auto onward = [](float turns) { return Vec2(std::cos(2 * kPi * turns), -std::sin(2 * kPi * turns)); };
    return {{centre, onward(fromTurns)}, {centre, -onward(toTurns)}};
}

}  // namespace

const EnumNames& NamesOf(Image::Fill) {
    using enum Image::Fill;
    static const EnumNames names{{HORIZONTAL, "HORIZONTAL"}, {VERTICAL, "VERTICAL"}, {RADIAL, "RADIAL"}};
    return names;
}

void Image::SetNativeSize() {
    if (sprite) Object()->Require<RectTransform>()->size = sprite.Load().size;
}

void Image::Paint(Painter& painter, ArtCache& art, const Rect& rect) {
    if (!(fillAmount > 0)) return;
    const auto paint = [&] { sprite ? PaintPicture(painter, art, rect) : PaintBox(painter, FilledPart(rect)); };
    if (fill != Fill::RADIAL || fillAmount >= 1) {
        paint();
    } else {
        // One wedge per half turn: 0.75 is painted as 0 to 0.5 and then 0.5 to 0.75.
        for (float from = 0; from < fillAmount; from += 0.5f) {
            painter.cuts = Wedge(rect.Centre(), from, std::min(from + 0.5f, fillAmount));
            paint();
        }
    }
    painter.cuts.clear();
}

void Image::ListFields(Fields& fields) {
    Graphic::ListFields(fields);
    fields("sprite", sprite)("fill", fill)("fillAmount", fillAmount);
    fields("radius", radius)("outline", outline)("outlineColor", outlineColor);
    fields("gradient", gradient)("lip", lip)("gloss", gloss)("shadow", shadow);
}

void Image::PaintPicture(Painter& painter, ArtCache& art, const Rect& rect) const {
    const AtlasRegion* region = art.RegionOf(sprite);
    if (!region) return;
    // The smaller ratio wins: a 50 by 50 picture in a 200 by 100 rectangle has ratios 4 and 2, and
    // is drawn 100 by 100.
    const Vec2 room = rect.Size() / region->size;
    const Rect fitted = Rect::Centred(rect.Centre(), region->size * std::min(room.x, room.y));
    // Measured on the fitted picture, not on the rectangle, so that half a fill shows half of the
    // picture.
    if (fillAmount < 1 && fill != Fill::RADIAL)
        painter.cuts = {{FilledPart(fitted).max, fill == Fill::HORIZONTAL ? Vec2(-1, 0) : Vec2(0, -1)}};
    painter.Picture(fitted, *region, ToVec4(color));
}

void Image::PaintBox(Painter& painter, const Rect& rect) const {
    // A translucent body hides nothing behind it, so it reports an empty cover.
    const auto hiddenBy = [&](const Rect& cover) { return color.a < 1 ? Rect{} : cover; };
    if (shadow > 0) {
        const Vec4 shade = kShadowColor * Vec4(1, 1, 1, color.a);
        painter.BoxBehind(hiddenBy(rect.Grown(-outline)), rect.Moved({0, -shadow}), radius, shade, shadow);
    }

    // An opaque body reaches under the outline, so that no seam shows between them.
    const float bodyInset = color.a < 1 ? outline : outline / 2;
    const Vec4 plain = ToVec4(color);
    const float bodyRadius = std::min(radius, std::min(rect.Size().x, rect.Size().y) / 2) - bodyInset;
    Rect face = rect.Grown(-bodyInset);
    if (lip > 0) {
        const Rect body = face;
        // Leaves `lip` visible above the outline. With lip 10, outline 4 and an opaque colour the
        // inset is 2, so the face starts 2 + 12 = 14 up, which is 4 + 10.
        face.min.y += lip + outline - bodyInset;
        painter.BoxBehind(hiddenBy(face), body, bodyRadius, plain * Vec4(Vec3(plain), 1) * kLipShade);
    }
    painter.Box(face, bodyRadius, {glm::mix(plain, Vec4(1, 1, 1, color.a), gradient), plain});

    if (gloss > 0) {
        const float inset = outline - bodyInset + std::min(face.Size().x, face.Size().y) * 0.06f;
        Rect highlight = face.Grown(-inset);
        highlight.min.y = face.Centre().y;
        const float strength = gloss * color.a;
        painter.Box(highlight, bodyRadius - inset, {Vec4(1, 1, 1, strength), Vec4(1, 1, 1, strength / 6)});
    }
    // Last, because an opaque body reaches under it.
    painter.Frame(rect, radius, outline, ToVec4(outlineColor.WithAlpha(outlineColor.a * color.a)));
}

// Only the axis of the fill shrinks, so RADIAL gets the whole rectangle back.
Rect Image::FilledPart(const Rect& rect) const {
    const float amount = Clamp01(fillAmount);
    return {rect.min, rect.PointAt({fill == Fill::HORIZONTAL ? amount : 1, fill == Fill::VERTICAL ? amount : 1})};
}

}  // namespace fb
