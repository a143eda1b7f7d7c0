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

/// Two circles, their centres `between` apart, whose radii add up to `radii`.
inline Separation SeparateCircles(Vec2 between, float radii) {
    // Two that stand on one spot part along a slant, so that a heap of them does not unfold into a row.
    constexpr Vec2 kSlant{0.8f, 0.6f};
    const float distance = glm::length(between);
    return {distance > 0 ? between / distance : kSlant, radii - distance};
}

/// Where a rectangle takes part.
Separation SeparateAngular(const Footprint& a, Vec2 between, const Footprint& b);

/// How to move `a`, shifted by `offset`, out of `b`. Heights play no part.
/// Crowds are circles, and their solver asks this for each pair in each pass, so that case is answered inline.
inline Separation Separate(const Footprint& a, Vec2 offset, const Footprint& b) {
    const Vec2 between = a.center + offset - b.center;
    if (a.IsCircle() && b.IsCircle()) return SeparateCircles(between, a.radius + b.radius);
    return SeparateAngular(a, between, b);
}

}  // namespace fb
