#pragma once

#include "engine/physics/shape.h"

namespace fb {

/// A shape as movers feel it: a circle or a rectangle on the ground plane (x, z), standing between two heights.
/// Pushing footprints apart never lifts anybody, which is what keeps crowds on the ground.
struct Footprint {
    Vec2 center{0};
    /// The rectangle's first axis, a unit vector.
    Vec2 axis{1, 0};
    /// Zero for a circle.
    Vec2 halfExtents{0};
    /// Zero for a rectangle.
    float radius = 0;
    float bottom = 0;
    float top = 0;

    static Footprint Of(const Shape& shape, const Bounds& bounds);

    bool IsCircle() const { return halfExtents == Vec2(0); }
    /// Half of its narrowest width.
    float Thickness() const { return radius + glm::min(halfExtents.x, halfExtents.y); }
};

/// The shortest way to take one footprint out of another. A negative depth is the gap between them.
struct Separation {
    Vec2 direction;
    float depth;
};

/// How to move `a`, shifted by `offset`, out of `b`. Heights play no part.
Separation Separate(const Footprint& a, Vec2 offset, const Footprint& b);

}  // namespace fb
