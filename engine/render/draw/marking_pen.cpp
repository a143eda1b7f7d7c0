/*
 * Cuts a convex figure where its gradient begins and ends, colours the corners and passes the
 * pieces to the batch as polygons. They join the run begun last, so BeginMarking has to be called
 * on the batch first. UseGradient affects the figures filled after it.
 */
#include "engine/render/draw/marking_pen.h"

#include "engine/render/material.h"

namespace fb {

MarkingPen::MarkingPen(FlatBatch& batch, const Mat4& toWorld, Color color)
    : _batch(batch),
      _toWorld(toWorld),
      _startColor(FlatBatch::Premultiplied(ToVector(color))),
      _endColor(_startColor) {}

void MarkingPen::UseGradient(Vec2 start, Vec2 end, Color startColor, Color endColor) {
    _start = start;
    // Dividing by the squared length makes Progress run from 0 to 1: from (0, 0) to (4, 0) the
    // slope is (0.25, 0), and (2, 0) gives 0.5.
    _slope = start == end ? Vec2(0) : (end - start) / glm::dot(end - start, end - start);
    _startColor = FlatBatch::Premultiplied(ToVector(startColor));
    _endColor = FlatBatch::Premultiplied(ToVector(endColor));
}

void MarkingPen::FillConvex(std::span<const Vec2> outline) {
    if (_slope == Vec2(0)) return Add(outline);
    // Colours are blended between corners, so there must be corners where the gradient begins and ends.
    Add(Cut(outline, 0, -1));
    Add(Cut(Cut(outline, 0, 1), 1, -1));
    Add(Cut(outline, 1, 1));
}

std::vector<Vec2> MarkingPen::Cut(std::span<const Vec2> outline, float progress, float side) const {
    std::vector<Vec2> kept;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Vec2 from = outline[i], to = outline[(i + 1) % outline.size()];
        const float fromDepth = side * (Progress(from) - progress), toDepth = side * (Progress(to) - progress);
        if (fromDepth >= 0) kept.push_back(from);
        // One depth is negative and the other is not, so the divisor is never zero; depths 1 and
        // -3 cut the edge at 0.25.
        if ((fromDepth >= 0) != (toDepth >= 0)) kept.push_back(Lerp(from, to, fromDepth / (fromDepth - toDepth)));
    }
    return kept;
}

void MarkingPen::Add(std::span<const Vec2> outline) {
    _corners.clear();
    for (const Vec2 point : outline) {
        _corners.push_back({_toWorld * Vec4(point, 0, 1), glm::mix(_startColor, _endColor, Clamp01(Progress(point)))});
    }
    _batch.AddPolygon(_corners);
}

}  // namespace fb
