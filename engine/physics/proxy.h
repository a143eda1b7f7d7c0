#pragma once

#include <cstdint>
#include <vector>

#include "engine/physics/footprint.h"

namespace fb {

class Collider;
class SceneObject;
struct Body;

/// What a collider does to the solids that it meets.
enum class Role : std::uint8_t {
    Fixture,    ///< Has no body. Blocks everything.
    Obstacle,   ///< Of a dynamic body made kinematic. Blocks everything.
    Dynamic,    ///< Falls and tumbles. Blocks movers, and does not feel them.
    Mover,      ///< Pushes other movers and is pushed.
    Carried,    ///< Of a mover made kinematic: a rider. Neither pushes nor is pushed.
    Character,  ///< Pushes movers aside, and slides along fixtures and obstacles.
};

/// A range of grid cells, both ends included.
struct CellRange {
    int minX = 0, minZ = 0, maxX = -1, maxZ = -1;

    bool operator==(const CellRange&) const = default;
};

/// An enabled collider as the physics knows it.
struct Proxy {
    /// The grid keeps these apart, since most searches want only one or two of them.
    enum Kind : unsigned { kFixedSolid = 1, kFixedTrigger = 2, kBodySolid = 4, kBodyTrigger = 8, kAnyKind = 15 };

    /// Counts up with each enabling, and is 0 while the collider is off. Every order that shows in play is the order of
    /// these.
    std::uint64_t id = 0;
    Bounds bounds;
    Footprint footprint;
    Shape shape;

    Collider* collider = nullptr;
    Body* body = nullptr;
    /// The parent under which `body` was looked up.
    const SceneObject* boundParent = nullptr;
    bool isBound = false;
    Role role = Role::Fixture;
    int layer = 0;
    bool isTrigger = false;
    bool hasCollisionListener = false;
    /// Its body does not detect collisions, so it is not in the grid.
    bool isHidden = false;
    /// The collider has changed since the fields above were read from it.
    bool isStale = false;
    /// It has changed since the last physics step.
    bool isChanged = false;

    /// Where and under what the grid has filed it; kind 0 when it has not.
    CellRange cells;
    unsigned filedKind = 0;
    int filedLayer = 0;
    /// Its row in the grid's copy of the filed bounds, while it is filed.
    int gridSlot = -1;

    /// Those that it has entered and not left, by rising id.
    std::vector<Proxy*> triggerPartners;

    Kind GetKind() const {
        if (role == Role::Fixture) return isTrigger ? kFixedTrigger : kFixedSolid;
        return isTrigger ? kBodyTrigger : kBodySolid;
    }
    bool IsMoverSolid() const { return role == Role::Mover && !isTrigger && !isHidden; }
    static bool IsOlder(const Proxy* a, const Proxy* b) { return a->id < b->id; }
};

/// Two colliders that meet, the older first.
struct ProxyPair {
    Proxy* first;
    Proxy* second;

    static ProxyPair Of(Proxy& a, Proxy& b) { return a.id < b.id ? ProxyPair{&a, &b} : ProxyPair{&b, &a}; }
    bool operator==(const ProxyPair&) const = default;
    bool operator<(const ProxyPair& other) const {
        return first != other.first ? first->id < other.first->id : second->id < other.second->id;
    }
};

}  // namespace fb
