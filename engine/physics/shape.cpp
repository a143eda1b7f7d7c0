/*
 * Answers geometric questions about a box core grown by a radius. Points are turned into the
 * shape's own frame, where the nearest core point is a plain clamp, and the radius is accounted
 * for afterwards. Overlaps tries the cheap closed forms with either shape as the round one, and
 * hands the rest to Bullet.
 */
#include "engine/physics/shape.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

#include <algorithm>

#include "engine/physics/bullet_math.h"

namespace fb {
namespace {

Vec3 ClosestCorePoint(const Shape& shape, Vec3 point) {
    const Vec3 local = glm::conjugate(shape.rotation) * (point - shape.center);
    return shape.center + shape.rotation * glm::clamp(local, -shape.halfExtents, shape.halfExtents);
}

bool IsWithin(const Shape& shape, Vec3 point, float distance) {
    const Vec3 local = glm::conjugate(shape.rotation) * (point - shape.center);
    // Zero on each axis where the point lies between the core's faces, so a point inside the core
    // has no gap at all.
    const Vec3 gap = glm::max(glm::abs(local) - shape.halfExtents, 0.f);
    const float reach = shape.radius + distance;
    return glm::dot(gap, gap) <= reach * reach;
}

// A quaternion without x and z parts turns about the y axis only.
bool IsUpright(const Shape& shape) { return std::abs(shape.rotation.x) + std::abs(shape.rotation.z) < 1e-4f; }

/// Answers in closed form for a sphere against anything, and for a standing capsule against anything upright.
std::optional<bool> OverlapsAsSphere(const Shape& round, const Shape& other) {
    if (round.halfExtents.x != 0 || round.halfExtents.z != 0) return std::nullopt;
    if (round.halfExtents.y != 0 && !(IsUpright(round) && IsUpright(other))) return std::nullopt;
    Vec3 nearest = round.center;
    // Both shapes stand upright, so height can be settled apart from the other axes. A capsule at
    // y = 1 with half height 0.5 and a shape at y = 3 give 1.5. For a sphere the clamp gives 0.
    nearest.y += std::clamp(other.center.y - round.center.y, -round.halfExtents.y, round.halfExtents.y);
    return IsWithin(other, nearest, round.radius);
}

bool OverlapsInGeneral(const Shape& a, const Shape& b) {
    btBoxShape coreA(ToBullet(a.halfExtents));
    btBoxShape coreB(ToBullet(b.halfExtents));
    // Bullet gives a box a margin of its own, but here the radii alone must round the cores.
    coreA.setMargin(0);
    coreB.setMargin(0);
    btGjkEpaSolver2::sResults result;
    // Placed relative to `a`, which keeps the numbers small far from the world's origin.
    const bool areApart = btGjkEpaSolver2::Distance(&coreA, ToBullet(Vec3(0), a.rotation), &coreB,
                                                    ToBullet(b.center - a.center, b.rotation), {1, 0, 0}, result);
    // Cores that are not apart overlap whatever their radii.
    return !areApart || result.distance <= a.radius + b.radius;
}

}  // namespace

Bounds Shape::WorldBounds() const {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    const Vec3 reach = glm::abs(axes[0]) * halfExtents.x + glm::abs(axes[1]) * halfExtents.y +
                       glm::abs(axes[2]) * halfExtents.z + radius;
    return {center - reach, center + reach};
}

Vec3 Shape::ClosestPoint(Vec3 point) const {
    const Vec3 core = ClosestCorePoint(*this, point);
    const float distance = glm::distance(core, point);
    // The first case also covers a distance of 0, which must not reach the division.
    return distance <= radius ? point : core + (point - core) * (radius / distance);
}

bool Shape::Overlaps(const Shape& other) const {
    if (const auto overlaps = OverlapsAsSphere(*this, other)) return *overlaps;
    if (const auto overlaps = OverlapsAsSphere(other, *this)) return *overlaps;
    return OverlapsInGeneral(*this, other);
}

std::optional<float> Shape::Sweep(Vec3 origin, float sphereRadius, Vec3 direction, float maxDistance) const {
    constexpr int kMaxSteps = 32;
    constexpr float kTouchingGap = 1e-3f;

    // Newton's method on the gap. The shape is convex, so no step passes the first touch.
    float travelled = 0;
    for (int step = 0; step < kMaxSteps && travelled <= maxDistance; ++step) {
        const Vec3 position = origin + direction * travelled;
        const Vec3 toCore = ClosestCorePoint(*this, position) - position;
        const float coreDistance = glm::length(toCore);
        const float gap = coreDistance - radius - sphereRadius;
        // Past this line the core distance is above 0, so the division below is sound.
        if (gap <= kTouchingGap) return travelled;

        const float approach = glm::dot(toCore, direction) / coreDistance;
        // Moving sideways or away from the nearest point of a convex shape can never close the
        // gap.
        if (approach <= 0) break;
        // Head-on the approach is 1 and one step arrives: a core 10 away with radii 1 and 0.5
        // gives 8.5.
        travelled += gap / approach;
    }
    return std::nullopt;
}

}  // namespace fb
