/*
 * Flattens shapes to circles or rectangles on the ground plane and finds the shortest push that
 * parts two of them. `SeparateAngular` picks the method by which side is a circle. `between` runs
 * from the second center to the first, and the direction returned moves the first one.
 */
#include "engine/physics/footprint.h"

#include <cmath>
#include <limits>

namespace fb {
namespace {

constexpr float kNegligible = 1e-3f;

Vec2 Across(Vec2 axis) { return {-axis.y, axis.x}; }
Vec2 Toward(Vec2 axis, float side) { return side < 0 ? -axis : axis; }

Separation SeparateCircleFromRectangle(Vec2 between, float radius, const Footprint& rectangle) {
    const Vec2 local{glm::dot(between, rectangle.axis), glm::dot(between, Across(rectangle.axis))};
    const Vec2 outX = Toward(rectangle.axis, local.x);
    const Vec2 outY = Toward(Across(rectangle.axis), local.y);
    const Vec2 gap = glm::abs(local) - rectangle.halfExtents;
    // Past both faces the corner is nearest. With half extents (2, 1) and a circle of radius 0.5
    // at (2.3, 1.4), the gap is (0.3, 0.4), so the depth is 0. Otherwise the push goes through the
    // face that needs the least.
    if (gap.x > 0 && gap.y > 0) return SeparateCircles(outX * gap.x + outY * gap.y, radius);
    return gap.x > gap.y ? Separation{outX, radius - gap.x} : Separation{outY, radius - gap.y};
}

float ReachAlong(const Footprint& rectangle, Vec2 direction) {
    return std::abs(glm::dot(rectangle.axis, direction)) * rectangle.halfExtents.x +
           std::abs(glm::dot(Across(rectangle.axis), direction)) * rectangle.halfExtents.y;
}

Separation SeparateRectangles(Vec2 between, const Footprint& a, const Footprint& b) {
    Separation shortest{b.axis, std::numeric_limits<float>::max()};
    for (const Vec2 axis : {b.axis, Across(b.axis), a.axis, Across(a.axis)}) {
        const float along = glm::dot(between, axis);
        // Rectangles are apart if any axis shows a gap, so the least depth wins. Reaches of 2 and
        // 1 with centers 2.5 apart overlap by 0.5.
        const float depth = ReachAlong(a, axis) + ReachAlong(b, axis) - std::abs(along);
        if (depth < shortest.depth) shortest = {Toward(axis, along), depth};
    }
    return shortest;
}

}  // namespace

Footprint Footprint::Of(const Shape& shape, const Bounds& bounds) {
    Footprint footprint{.center = {shape.center.x, shape.center.z}, .bottom = bounds.min.y, .top = bounds.max.y};
    // True for spheres and upright capsules, whose bounds reach no further sideways than the
    // radius.
    if (bounds.max.x - shape.center.x < shape.radius + kNegligible &&
        bounds.max.z - shape.center.z < shape.radius + kNegligible) {
        footprint.radius = shape.radius;
        return footprint;
    }

    // Whatever is not round from above gets the rectangle around it that lies along its longest edge.
    const glm::mat3 axes = glm::mat3_cast(shape.rotation);
    Vec2 edges[3];
    Vec2 longest{0};
    for (int i = 0; i < 3; ++i) {
        edges[i] = Vec2(axes[i].x, axes[i].z) * shape.halfExtents[i];
        if (glm::dot(edges[i], edges[i]) > glm::dot(longest, longest)) longest = edges[i];
    }
    // Without any edge across the ground the default axis stays, since a zero vector cannot be
    // normalized.
    if (longest != Vec2(0)) footprint.axis = glm::normalize(longest);
    footprint.halfExtents = Vec2(shape.radius);
    for (const Vec2 edge : edges)
        footprint.halfExtents += glm::abs(Vec2(glm::dot(edge, footprint.axis), glm::dot(edge, Across(footprint.axis))));
    return footprint;
}

Separation SeparateAngular(const Footprint& a, Vec2 between, const Footprint& b) {
    if (a.IsCircle()) return SeparateCircleFromRectangle(between, a.radius, b);
    if (!b.IsCircle()) return SeparateRectangles(between, a, b);
    // The roles are swapped, so the result would move `b`. Its direction is turned round to move
    // `a`.
    const Separation reverse = SeparateCircleFromRectangle(-between, b.radius, a);
    return {-reverse.direction, reverse.depth};
}

}  // namespace fb
