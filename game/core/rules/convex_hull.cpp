/*
 * Wraps a hull around points by their x and z: from a true corner, each step moves to the most
 * clockwise point until the walk meets a corner it already holds. Points closer than 1e-5 count as
 * one, which lets the walk recognise its start.
 */
#include "game/core/rules/convex_hull.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace fb::ConvexHull {
namespace {

constexpr double kSamePointDistance = 1e-5;

double FlatDistance(Vec3 a, Vec3 b) { return std::hypot(double{a.x} - b.x, double{a.z} - b.z); }

bool IsSamePoint(Vec3 a, Vec3 b) { return FlatDistance(a, b) < kSamePointDistance; }

// Positive when `p3` lies left of the line from `p1` to `p2`, with x right and z up: (0,0), (1,0),
// (0,1) gives 1. Zero means in line.
double Turn(Vec3 p1, Vec3 p2, Vec3 p3) {
    return (double{p2.x} - p1.x) * (double{p3.z} - p1.z) - (double{p2.z} - p1.z) * (double{p3.x} - p1.x);
}

/// The most clockwise point as seen from `corner`; of several in one line, the farthest.
Vec3 NextCorner(std::span<const Vec3> points, Vec3 corner) {
    // While `best` is still `corner`, every turn is 0, so the first distinct point wins by
    // distance.
    Vec3 best = corner;
    for (Vec3 point : points) {
        if (IsSamePoint(point, corner)) continue;
        const bool isFartherInLine =
            Turn(corner, best, point) == 0 && FlatDistance(corner, point) > FlatDistance(corner, best);
        if (ccw(corner, best, point) < 0 || isFartherInLine) best = point;
    }
    return best;
}

}  // namespace

std::vector<Vec3> compute(std::span<const Vec3> points, bool loop) {
    // Goes first because it throws on empty input, which `min` below must not get.
    const Vec3 leftmost = lowestXCoord(points);
    std::vector<Vec3> hull;
    const auto findInHull = [&hull](Vec3 point) {
        return std::ranges::find_if(hull, [point](Vec3 corner) { return IsSamePoint(corner, point); });
    };

    // The leftmost point may lie in the middle of an edge, and wrapping has to start at a true corner.
    Vec3 corner = std::ranges::min(points, {}, [](Vec3 point) { return std::pair(point.x, point.z); });
    while (findInHull(corner) == hull.end()) {
        hull.push_back(corner);
        corner = NextCorner(points, corner);
    }

    // A leftmost point inside an edge is not found, and the rotation then changes nothing.
    std::ranges::rotate(hull, findInHull(leftmost));
    if (loop) hull.push_back(hull.front());
    return hull;
}

Vec3 lowestXCoord(std::span<const Vec3> points) {
    if (points.empty()) throw std::invalid_argument("A convex hull needs at least one point");
    return std::ranges::min(points, {}, [](Vec3 point) { return point.x; });
}

int ccw(Vec3 p1, Vec3 p2, Vec3 p3) { return Turn(p1, p2, p3) < 0 ? -1 : 1; }

void swap(std::span<Vec3> points, size_t a, size_t b) {
    if (std::max(a, b) >= points.size()) throw std::out_of_range("There is no such point to swap");
    std::swap(points[a], points[b]);
}

}  // namespace fb::ConvexHull
