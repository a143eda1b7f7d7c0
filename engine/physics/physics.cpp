/*
 * Answers each query in two stages: PhysicsWorld narrows the colliders down by bounding box and
 * layer, then the exact shapes decide. The search first refreshes stale proxies, so pending
 * changes count. Raycast is a SphereCast of radius 0 with room for one hit.
 */
#include "engine/physics/physics.h"

#include <algorithm>

#include "engine/physics/physics_world.h"

namespace fb::physics {
namespace {

std::vector<Collider*> Overlap(const Shape& volume, LayerMask layers) {
    std::vector<const Proxy*> touched;
    for (const Proxy* proxy : PhysicsWorld::Get().Find(volume.WorldBounds(), layers))
        if (volume.Overlaps(proxy->shape)) touched.push_back(proxy);
    // Nearness is between centres, not surfaces, so a large collider touched at its edge can come
    // after a small one. Ties keep the rising id that Find gave.
    std::ranges::stable_sort(touched, {}, [&](const Proxy* p) { return SqrDistance(p->shape.center, volume.center); });

    std::vector<Collider*> colliders(touched.size());
    std::ranges::transform(touched, colliders.begin(), &Proxy::collider);
    return colliders;
}

}  // namespace

std::optional<RayHit> Raycast(Vec3 origin, Vec3 direction, float length, LayerMask layers) {
    RayHit hit;
    if (SphereCast(origin, 0, direction, length, layers, {&hit, 1}).empty()) return std::nullopt;
    return hit;
}

std::span<RayHit> SphereCast(Vec3 origin, float radius, Vec3 direction, float length, LayerMask layers,
                             std::span<RayHit> buffer) {
    direction = Normalized(direction);
    const Vec3 end = origin + direction * length;
    const Bounds swept = Bounds{glm::min(origin, end), glm::max(origin, end)}.Grown(radius);
    // Those that the sphere touches from the start all have distance 0, and go by how near they are.
    const auto rank = [&](const RayHit& hit) { return std::pair(hit.distance, SqrDistance(hit.point, origin)); };

    size_t count = 0;
    for (const Proxy* proxy : PhysicsWorld::Get().Find(swept, layers)) {
        const std::optional<float> distance = proxy->shape.Sweep(origin, radius, direction, length);
        if (!distance) continue;
        const RayHit hit{proxy->collider, proxy->shape.ClosestPoint(origin + direction * *distance), *distance};
        const auto place = std::ranges::upper_bound(buffer.first(count), rank(hit), {}, rank);
        // The place is behind hits of equal rank, so ties stay by rising id. It is the buffer's
        // end only when no room is left and nothing kept ranks behind this hit.
        if (place == buffer.end()) continue;
        // Once full, the last hit drops out: with room for two and distances 1 and 4, a hit at 2
        // leaves 1 and 2.
        count = std::min(count + 1, buffer.size());
        std::shift_right(place, buffer.first(count).end(), 1);
        *place = hit;
    }
    return buffer.first(count);
}

bool CheckSphere(Vec3 center, float radius, LayerMask layers) {
    const Shape sphere = Shape::Sphere(center, radius);
    return std::ranges::any_of(PhysicsWorld::Get().Find(sphere.WorldBounds(), layers),
                               [&](const Proxy* proxy) { return sphere.Overlaps(proxy->shape); });
}

std::vector<Collider*> OverlapSphere(Vec3 center, float radius, LayerMask layers) {
    return Overlap(Shape::Sphere(center, radius), layers);
}

std::vector<Collider*> OverlapBox(Vec3 center, Vec3 halfExtents, Quat rotation, LayerMask layers) {
    // A negative half extent gives the same box as a positive one.
    return Overlap({center, Normalized(rotation), glm::abs(halfExtents)}, layers);
}

}  // namespace fb::physics
