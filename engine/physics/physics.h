#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/physics/layers.h"

// Questions about the colliders as they stand at this moment, triggers included. The answers come nearest first, and
// where that ties, in the order in which the colliders were enabled. Their pointers hold until the end of the frame.

namespace fb {

/// Where a ray or a moving sphere first touches a collider.
struct RayHit {
    Collider* collider = nullptr;
    Vec3 point = kZero;
    /// How far the ray or the sphere has come by then.
    float distance = 0;
};

namespace physics {

/// A ray that starts inside a collider hits it at distance 0.
std::optional<RayHit> Raycast(Vec3 origin, Vec3 direction, float length, LayerMask layers);

/// Fills `buffer` with the nearest hits and returns the filled part. Length 0 makes it an overlap. Does not allocate.
std::span<RayHit> SphereCast(Vec3 origin, float radius, Vec3 direction, float length, LayerMask layers,
                             std::span<RayHit> buffer);

/// Whether any collider touches the sphere.
bool CheckSphere(Vec3 center, float radius, LayerMask layers);
std::vector<Collider*> OverlapSphere(Vec3 center, float radius, LayerMask layers);
std::vector<Collider*> OverlapBox(Vec3 center, Vec3 halfExtents, Quat rotation, LayerMask layers);

}  // namespace physics
}  // namespace fb
