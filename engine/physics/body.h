#pragma once

#include <vector>

#include "engine/physics/proxy.h"

namespace fb {

/// A `RigidBody` as the physics knows it.
struct Body {
    static constexpr int kAsleep = -1;

    Role GetRole() const {
        const bool isFree = isEnabled && !isKinematic;
        if (isDynamic) return isFree ? Role::Dynamic : Role::Obstacle;
        return isFree ? Role::Mover : Role::Carried;
    }

    SceneObject* object = nullptr;
    /// Its enabled colliders.
    std::vector<Proxy*> proxies;

    bool isDynamic = false;
    bool isKinematic = false;
    bool detectCollisions = true;
    bool useGravity = true;
    bool freezeRotation = false;
    float mass = 1;
    float drag = 0;
    float angularDrag = 0.05f;
    float maxAngularVelocity = 7;

    bool isEnabled = false;
    bool isDestroyed = false;
    Vec3 velocity = kZero;
    Vec3 angularVelocity = kZero;

    /// The moves asked for since the last step. They hold only while the object is still at `requestedFrom`.
    Vec3 request = kZero;
    Vec3 requestedFrom = kZero;
    /// It is on the list of those that the next step looks at.
    bool isPending = false;
    /// Its place among the movers of the step in progress.
    int moverIndex = kAsleep;
};

}  // namespace fb
