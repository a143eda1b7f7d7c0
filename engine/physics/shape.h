#pragma once

#include <optional>

#include "engine/core/math.h"

namespace fb {

/// A box along the world's axes.
struct Bounds {
    Vec3 min{0};
    Vec3 max{0};

    Vec3 Center() const { return (min + max) * 0.5f; }
    Vec3 Size() const { return max - min; }
    Bounds Grown(float margin) const { return {min - margin, max + margin}; }
    bool Overlaps(const Bounds& other) const {
        return min.x <= other.max.x && other.min.x <= max.x && min.z <= other.max.z && other.min.z <= max.z &&
               min.y <= other.max.y && other.min.y <= max.y;
    }
};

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
