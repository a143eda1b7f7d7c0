#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/core/rect.h"
#include "engine/ui/art/atlas.h"

namespace fb {

/// A corner of a painted triangle. One shader draws boxes, pictures and glyphs, so that they batch in any order.
struct PaintVertex {
    Vec3 position;
    /// For a box the offset from its centre, otherwise the pixel in the atlas.
    Vec2 coordinate;
    Vec4 color;
    /// For a box: half its width and height, and its corner radius. For a glyph: x is how far its edge is moved out.
    Vec3 form;
    /// Which of the three it is, and how far a box's edge is blurred or, below zero, how wide its frame is.
    Vec2 style;
};

inline Vec4 ToVec4(Color color) { return {color.r, color.g, color.b, color.a}; }

/// Colours from top to bottom; not premultiplied.
struct Gradient {
    Vec4 top;
    Vec4 bottom;

    Gradient(Vec4 color) : top(color), bottom(color) {}
    Gradient(Vec4 top, Vec4 bottom) : top(top), bottom(bottom) {}
};

/// The side of a line that is kept: the points p with dot(p - origin, normal) >= 0.
struct HalfPlane {
    Vec2 origin;
    Vec2 normal;
};

/// Collects the triangles of one frame's canvases or world labels, back to front. Needs no GL.
class Painter {
public:
    /// These apply to whatever is painted next.
    Mat4 transform{1};
    Vec4 tint{1};
    /// After `transform`.
    std::optional<Rect> clip;
    /// Before `transform`: how a partly filled graphic is cut.
    std::vector<HalfPlane> cuts;

    /// Room left around a box for its smoothed edge.
    float fringe = 3;

    /// The line along the inside of a box's edge.
    void Frame(const Rect& rect, float cornerRadius, float width, Vec4 color);
    void Box(const Rect& rect, float cornerRadius, const Gradient& color, float blur = 0);
    /// A box that `cover` will hide in part. What cannot be seen is left out, which spares a software renderer much.
    void BoxBehind(const Rect& cover, const Rect& rect, float cornerRadius, Vec4 color, float blur = 0);
    void Picture(const Rect& rect, const AtlasRegion& region, Vec4 color);
    /// `growth` thickens the glyph, as a share of the reach of its distance field.
    void Letter(const Rect& rect, const AtlasRegion& region, const Gradient& color, float growth);

    void Clear();
    std::span<const PaintVertex> Triangles() const { return _triangles; }

private:
    enum class Kind { Box, Picture, Letter };

    void BoxAround(const Rect& hole, const Rect& rect, float cornerRadius, Vec4 color, float blur);
    void Quad(Kind kind, const Rect& rect, const Rect& coordinates, const Gradient& color, Vec3 form, float blur);
    void Cut(const HalfPlane& side);

    std::vector<PaintVertex> _triangles;
    std::vector<PaintVertex> _polygon;
    std::vector<PaintVertex> _kept;
};

}  // namespace fb
