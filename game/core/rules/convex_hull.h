#pragma once

#include <span>
#include <vector>

#include "engine/core/math.h"

/// The outline of points on the ground plane. Heights are carried along but play no part.
namespace fb::ConvexHull {

/// The corners of the hull, counter-clockwise from a point with the lowest x. `loop` repeats the first corner at the
/// end. Throws when there is no point.
std::vector<Vec3> compute(std::span<const Vec3> points, bool loop);

/// The first point with the smallest x. Throws when there is no point.
Vec3 lowestXCoord(std::span<const Vec3> points);

/// -1 when `p3` lies clockwise of the line from `p1` to `p2`, otherwise 1.
int ccw(Vec3 p1, Vec3 p2, Vec3 p3);

void swap(std::span<Vec3> points, size_t a, size_t b);

}  // namespace fb::ConvexHull
