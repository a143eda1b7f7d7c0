/*
 * Turns boxes, pictures and letters into clipped triangles on the CPU. They all pass through Quad,
 * which makes a four-cornered polygon, trims it by `cuts`, transforms it, trims it by `clip` and
 * appends it as triangles. The order of calls is the order of drawing. Transform, tint, clip and
 * cuts are read during each call, so they must be set before it.
 */
#include "engine/ui/draw/painter.h"

#include <algorithm>

namespace fb {

namespace {

/// How far a rounded corner reaches into its rectangle along the diagonal, in radii on each axis.
constexpr float kCornerIntrusion = 0.3f;

/// Atlas rows run down, so the rectangle's bottom maps to the larger row.
Rect CoordinatesOf(const AtlasRegion& region) {
    return {region.topLeft + Vec2(0, region.size.y), region.topLeft + Vec2(region.size.x, 0)};
}

PaintVertex Between(const PaintVertex& from, const PaintVertex& to, float share) {
    return {glm::mix(from.position, to.position, share), glm::mix(from.coordinate, to.coordinate, share),
            glm::mix(from.color, to.color, share), from.form, from.style};
}

}  // namespace

void Painter::Frame(const Rect& rect, float cornerRadius, float width, Vec4 color) {
    // A negative blur tells the shader to draw a frame. For width 4 it takes the larger of d and
    // -4 - d, where d is the distance outside the edge: d = -2 gives -2, which is painted, and d =
    // -6 gives 2, which is not.
    if (width > 0) BoxAround(rect.Grown(-width), rect, cornerRadius, color, -width);
}

void Painter::Box(const Rect& rect, float cornerRadius, const Gradient& color, float blur) {
    const Vec2 half = rect.Size() / 2.f;
    if (half.x <= 0 || half.y <= 0) return;
    // A frame's negative blur must not eat into the fringe.
    const Rect padded = rect.Grown(fringe + std::max(blur, 0.f));
    // A box of 40 by 10 has a radius of at most 5.
    const float radius = std::clamp(cornerRadius, 0.f, std::min(half.x, half.y));
    Quad(Kind::Box, padded, padded.Moved(-rect.Centre()), color, Vec3(half, radius), blur);
}

void Painter::BoxBehind(const Rect& cover, const Rect& rect, float cornerRadius, Vec4 color, float blur) {
    // Through a translucent cover the hidden part would show, so the box is painted whole.
    if (tint.a < 1) return Box(rect, cornerRadius, color, blur);
    BoxAround(cover, rect, cornerRadius, color, blur);
}

void Painter::Picture(const Rect& rect, const AtlasRegion& region, Vec4 color) {
    Quad(Kind::Picture, rect, CoordinatesOf(region), color, Vec3(0), 0);
}

void Painter::Letter(const Rect& rect, const AtlasRegion& region, const Gradient& color, float growth) {
    Quad(Kind::Letter, rect, CoordinatesOf(region), color, Vec3(growth, 0, 0), 0);
}

void Painter::Clear() {
    _triangles.clear();
    clip.reset();
    tint = Vec4(1);
}

void Painter::BoxAround(const Rect& hole, const Rect& rect, float cornerRadius, Vec4 color, float blur) {
    // The hole is shrunk until it lies clear of the rounded corners and the soft edge. A radius of
    // 10 and a fringe of 3 take 6 off each side.
    const Rect inner = hole.Grown(-cornerRadius * kCornerIntrusion - fringe);
    if (inner.Size().x <= 0 || inner.Size().y <= 0) return Box(rect, cornerRadius, color, blur);

    // Each strip lies beyond one side of the hole and within the sides before it.
    const HalfPlane sides[] = {{inner.min, {0, -1}}, {inner.max, {0, 1}}, {inner.min, {-1, 0}}, {inner.max, {1, 0}}};
    for (const HalfPlane& side : sides) {
        cuts.push_back(side);
        Box(rect, cornerRadius, color, blur);
        // Turned round, the cut holds the later strips on the hole's side of this line.
        // Overlapping strips would paint translucent colour twice.
        cuts.back().normal *= -1;
    }
    // Removes only the four cuts added here and leaves the caller's own.
    cuts.resize(cuts.size() - std::size(sides));
}

void Painter::Quad(Kind kind, const Rect& rect, const Rect& coordinates, const Gradient& color, Vec3 form, float blur) {
    if (std::max(color.top.a, color.bottom.a) * tint.a <= 0) return;
    _polygon.clear();
    for (const Vec2 corner : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}) {
        _polygon.push_back({Vec3(rect.PointAt(corner), 0), coordinates.PointAt(corner),
                            (corner.y > 0 ? color.top : color.bottom) * tint, form, Vec2(float(kind), blur)});
    }
    // The cuts are in the graphic's own coordinates and so come before the transform, while `clip`
    // comes after it.
    for (const HalfPlane& side : cuts) Cut(side);
    for (PaintVertex& vertex : _polygon) vertex.position = Vec3(transform * Vec4(vertex.position, 1));
    if (clip) {
        for (const Vec2 axis : {Vec2(1, 0), Vec2(0, 1)}) {
            Cut({clip->min, axis});
            Cut({clip->max, -axis});
        }
    }
    // Cutting a convex polygon by a line leaves it convex, so a fan from the first corner fills
    // it. Fewer than three corners add nothing.
    for (size_t i = 2; i < _polygon.size(); ++i) {
        _triangles.insert(_triangles.end(), {_polygon[0], _polygon[i - 1], _polygon[i]});
    }
}

void Painter::Cut(const HalfPlane& side) {
    const auto depthOf = [&](const PaintVertex& v) { return glm::dot(Vec2(v.position) - side.origin, side.normal); };
    _kept.clear();
    for (size_t i = 0; i < _polygon.size(); ++i) {
        const PaintVertex& from = _polygon[i];
        const PaintVertex& to = _polygon[(i + 1) % _polygon.size()];
        const float fromDepth = depthOf(from), toDepth = depthOf(to);
        if (fromDepth >= 0) _kept.push_back(from);
        // Adds the crossing point where an edge changes sides: depths 3 and -1 give a share of
        // 0.75. A corner exactly on the line has depth 0 and is kept once, without a crossing
        // beside it.
        if (fromDepth * toDepth < 0) _kept.push_back(Between(from, to, fromDepth / (fromDepth - toDepth)));
    }
    // Swapping lets both buffers keep their memory for the next cut.
    std::swap(_polygon, _kept);
}

}  // namespace fb
