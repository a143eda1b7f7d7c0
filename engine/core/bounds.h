#pragma once

#include <array>
#include <limits>

#include "engine/core/math.h"

namespace fb {

/// A box along the axes. It starts out empty and grows around what it is given.
struct Bounds {
    Vec3 min{std::numeric_limits<float>::max()};
    Vec3 max{std::numeric_limits<float>::lowest()};

    static Bounds Around(Vec3 center, Vec3 size) { return {center - size * 0.5f, center + size * 0.5f}; }

    bool IsEmpty() const { return min.x > max.x; }
    Vec3 Center() const { return (min + max) * 0.5f; }
    Vec3 Size() const { return IsEmpty() ? Vec3(0) : max - min; }
    Bounds Grown(float margin) const { return {min - margin, max + margin}; }
    /// Without branches: a search tests many boxes, and which side one misses on is anybody's guess.
    bool Overlaps(const Bounds& other) const {
        return (min.x <= other.max.x) & (other.min.x <= max.x) & (min.z <= other.max.z) & (other.min.z <= max.z) &
               (min.y <= other.max.y) & (other.min.y <= max.y);
    }

    std::array<Vec3, 8> Corners() const;
    void Include(Vec3 point);
    void Include(const Bounds& other);
    /// The box around this one after it has been moved, turned and scaled.
    Bounds Transformed(const Mat4& matrix) const;
};

}  // namespace fb
