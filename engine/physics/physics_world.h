#pragma once

#include <vector>

#include "engine/core/service.h"
#include "engine/physics/body.h"
#include "engine/physics/contacts.h"
#include "engine/physics/dynamics.h"
#include "engine/physics/mover_solver.h"
#include "engine/physics/proxy_grid.h"

namespace fb {

/// Knows the enabled colliders and bodies, and runs the physics step. It looks only at what has changed or asked to
/// move. Game code goes through the components and engine/physics/physics.h.
class PhysicsWorld : public Service<PhysicsWorld> {
public:
    /// Moves the dynamic bodies, then the movers, and then sends the contact messages.
    void Step();

    /// The colliders whose bounds touch `bounds`, by rising id. The list holds until the next call.
    const std::vector<Proxy*>& Find(const Bounds& bounds, LayerMask layers);

    // The components' side.

    void Add(Proxy& proxy);
    void Remove(Proxy& proxy);
    /// Has the proxy read its collider again before it is next used.
    void MarkStale(Proxy& proxy);
    /// Has the proxy look for its body again.
    void Unbind(Proxy& proxy);
    void RebindBelow(const SceneObject& object);
    /// What is left of `displacement` when the collider slides along the walls in its way.
    Vec3 Slide(const Proxy& proxy, Vec3 displacement);

    /// Follows a change of the body's switches.
    void Update(Body& body);
    void MarkPending(Body& body);

private:
    void RefreshStale();
    void Refresh(Proxy& proxy);
    void Bind(Proxy& proxy);
    void FollowLayerChanges();
    void TakeRequests();

    ProxyGrid _grid;
    Contacts _contacts{_grid};
    MoverSolver _movers{_grid, _contacts};
    Dynamics _dynamics{_grid, _contacts};

    std::vector<Proxy*> _stale;
    std::vector<Proxy*> _changed;
    std::vector<Body*> _pending;
    std::vector<Proxy*> _found;
    std::uint64_t _lastId = 0;
    int _layersRevision = 0;
};

}  // namespace fb
