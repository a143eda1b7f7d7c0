#pragma once

#include <span>
#include <vector>

#include "engine/render/draw/flat_batch.h"

namespace fb {

/// Turns the pieces of a flat figure into coloured triangles in the world.
class MarkingPen {
public:
    /// `toWorld` takes the figure's (x, y, 0).
    MarkingPen(FlatBatch& batch, const Mat4& toWorld, Color color);

    void UseGradient(Vec2 start, Vec2 end, Color startColor, Color endColor);
    void FillConvex(std::span<const Vec2> outline);

private:
    /// 0 at the gradient's start and 1 at its end.
    float Progress(Vec2 point) const { return glm::dot(point - _start, _slope); }
    /// The part of a convex outline that lies past `progress`, or before it when `side` is -1.
    std::vector<Vec2> Cut(std::span<const Vec2> outline, float progress, float side) const;
    void Add(std::span<const Vec2> outline);

    FlatBatch& _batch;
    Mat4 _toWorld;
    Vec4 _startColor;
    Vec4 _endColor;
    Vec2 _start{0};
    Vec2 _slope{0};
    std::vector<FlatBatch::Corner> _corners;
};

}  // namespace fb
