#pragma once

#include <array>

#include "engine/render/geometry.h"

namespace fb {

/// The part of the world that a projection shows.
class Frustum {
public:
    explicit Frustum(const Mat4& toClipSpace = Mat4(1)) {
        const Mat4 rows = glm::transpose(toClipSpace);
        for (int axis = 0; axis < 3; ++axis) {
            _planes[2 * axis] = rows[3] + rows[axis];
            _planes[2 * axis + 1] = rows[3] - rows[axis];
        }
    }

    /// May also be true for a box just outside a corner.
    bool Touches(const Bounds& box) const {
        for (const Vec4& plane : _planes) {
            const float deepest = plane.x * (plane.x > 0 ? box.max.x : box.min.x) +
                                  plane.y * (plane.y > 0 ? box.max.y : box.min.y) +
                                  plane.z * (plane.z > 0 ? box.max.z : box.min.z) + plane.w;
            if (!(deepest >= 0)) return false;
        }
        return true;
    }

private:
    std::array<Vec4, 6> _planes;
};

}  // namespace fb
