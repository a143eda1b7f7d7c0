#pragma once

#include <optional>

#include "engine/core/bounds.h"

namespace fb {

/// A convex volume in the world: all points within `radius` of a box, the core.
/// A box has no radius, a sphere's core is a point, and a capsule's is a line along its own y axis.
struct Shape {
    Vec3 center{0};
    Quat rotation{1, 0, 0, 0};
    Vec3 halfExtents{0};
    float radius = 0;

    static Shape Sphere(Vec3 center, float radius) { return {.center = center, .radius = radius}; }

    Bounds WorldBounds() const;
    /// The nearest point of the volume, which is `point` itself when that lies inside.
    Vec3 ClosestPoint(Vec3 point) const;
    bool Overlaps(const Shape& other) const;
    /// How far a sphere travels along the unit vector `direction` until it touches: 0 when it touches from the start.
    std::optional<float> Sweep(Vec3 origin, float sphereRadius, Vec3 direction, float maxDistance) const;
};

}  // namespace fb
