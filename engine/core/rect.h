/*
 * Describes a rectangle by two corners and derives the rest from them. Nothing enforces that `min`
 * lies below `max`.
 */
#pragma once

#include "engine/core/math.h"

namespace fb {

/// An upright rectangle, y up.
struct Rect {
    Vec2 min{0};
    Vec2 max{0};

    static Rect Centred(Vec2 centre, Vec2 size) { return {centre - size / 2.f, centre + size / 2.f}; }

    Vec2 Size() const { return max - min; }
    Vec2 Centre() const { return (min + max) / 2.f; }
    /// (0, 0) is the bottom left corner and (1, 1) the top right.
    Vec2 PointAt(Vec2 share) const { return min + Size() * share; }
    // The margin goes on every side, so a width of 10 grown by 2 becomes 14. A negative margin
    // shrinks it.
    Rect Grown(float margin) const { return {min - margin, max + margin}; }
    Rect Moved(Vec2 offset) const { return {min + offset, max + offset}; }
    // Without an overlap `min` exceeds `max`: 0..2 with 3..5 gives 3..2, which contains no point.
    Rect Intersection(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
    // Points on the edges count as inside.
    bool Contains(Vec2 point) const {
        return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
    }
    bool operator==(const Rect&) const = default;
};

}  // namespace fb
