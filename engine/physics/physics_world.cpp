/*
 * Defers the reading of colliders: a change only puts a proxy on the stale list, which is worked
 * off before the grid is searched or a solver runs. A refreshed proxy that is not hidden also
 * lands on the changed list, which tells Step whose surroundings to wake and whose triggers to
 * update. Requests to move wait on a third list until the next step.
 */
#include "engine/physics/physics_world.h"

#include <limits>
#include <utility>

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scene_object.h"

namespace fb {

void PhysicsWorld::Step() {
    FollowLayerChanges();
    RefreshStale();
    _dynamics.Step();

    TakeRequests();
    RefreshStale();
    for (Proxy* proxy : _changed) _movers.WakeAround(*proxy);
    // TakeRequests has emptied the pending list, so these wait for the next step and wake there
    // even if nobody asks them to move.
    for (Body* restless : _movers.Solve()) MarkPending(*restless);

    RefreshStale();
    for (Proxy* proxy : _changed) {
        proxy->isChanged = false;
        _contacts.UpdateTriggers(*proxy);
    }
    _changed.clear();
    // Comes last, with the changed list empty, so that colliders which a listener adds, moves or
    // removes cannot disturb the loop above.
    _contacts.SendMessages();
}

const std::vector<Proxy*>& PhysicsWorld::Find(const Bounds& bounds, LayerMask layers) {
    RefreshStale();
    _grid.Find(bounds, Proxy::kAnyKind, layers, _found);
    return _found;
}

void PhysicsWorld::Add(Proxy& proxy) {
    proxy.layer = Layers::IndexOf(proxy.collider->Object()->Layer());
    proxy.id = ++_lastId;
    // Needs the id, since MarkStale ignores a proxy whose id is 0.
    MarkStale(proxy);
}

void PhysicsWorld::Remove(Proxy& proxy) {
    // Goes first because it marks the proxy stale; the next line then takes the pointer off that
    // list.
    Unbind(proxy);
    if (std::exchange(proxy.isStale, false)) std::erase(_stale, &proxy);
    if (std::exchange(proxy.isChanged, false)) std::erase(_changed, &proxy);
    _contacts.Forget(proxy);
    _grid.Remove(proxy);
    proxy.id = 0;
}

void PhysicsWorld::MarkStale(Proxy& proxy) {
    if (proxy.id != 0 && !std::exchange(proxy.isStale, true)) _stale.push_back(&proxy);
}

void PhysicsWorld::Unbind(Proxy& proxy) {
    if (proxy.body) std::erase(proxy.body->proxies, &proxy);
    proxy.body = nullptr;
    proxy.isBound = false;
    MarkStale(proxy);
}

void PhysicsWorld::RebindBelow(const SceneObject& object) {
    for (Collider* collider : object.GetAllInChildren<Collider>()) Unbind(*collider->_proxy);
}

Vec3 PhysicsWorld::Slide(const Proxy& proxy, Vec3 displacement) {
    if (proxy.id == 0) return displacement;
    RefreshStale();
    return _movers.Slide(proxy, displacement);
}

void PhysicsWorld::Update(Body& body) {
    for (Proxy* proxy : body.proxies) MarkStale(*proxy);
    if (!body.isEnabled && std::exchange(body.isPending, false)) std::erase(_pending, &body);
    if (body.isDynamic) _dynamics.SetSimulated(body, body.GetRole() == Role::Dynamic);
}

void PhysicsWorld::MarkPending(Body& body) {
    if (!std::exchange(body.isPending, true)) _pending.push_back(&body);
}

void PhysicsWorld::RefreshStale() {
    for (Proxy* proxy : _stale) Refresh(*proxy);
    _stale.clear();
}

void PhysicsWorld::Refresh(Proxy& proxy) {
    const Collider& collider = *proxy.collider;
    if (!proxy.isBound || proxy.boundParent != collider.Object()->Parent()) Bind(proxy);
    // Cleared only after Bind: its Unbind calls MarkStale, which would otherwise grow the stale
    // list while RefreshStale walks it.
    proxy.isStale = false;

    // A hidden collider leaves its object's pose unread, and so is not told of any further move.
    proxy.isHidden = proxy.body && !proxy.body->detectCollisions;
    if (proxy.isHidden) return _grid.Remove(proxy);

    if (proxy.body) proxy.role = proxy.body->GetRole();
    proxy.isTrigger = collider.IsTrigger();
    proxy.shape = collider.WorldShape();
    proxy.bounds = proxy.shape.WorldBounds();
    proxy.footprint = Footprint::Of(proxy.shape, proxy.bounds);
    _grid.Place(proxy);
    if (!std::exchange(proxy.isChanged, true)) _changed.push_back(&proxy);
}

void PhysicsWorld::Bind(Proxy& proxy) {
    Unbind(proxy);
    const SceneObject* object = proxy.collider->Object();
    // Set even when no body is found, so that the search up the parents is not repeated until the
    // proxy is unbound or its object gets another parent.
    proxy.isBound = true;
    proxy.boundParent = object->Parent();
    proxy.role = dynamic_cast<CharacterController*>(proxy.collider) ? Role::Character : Role::Fixture;
    proxy.hasCollisionListener = object->Get<ICollisionListener>() != nullptr;

    const RigidBody* body = proxy.role == Role::Character ? nullptr : object->GetInParent<RigidBody>();
    if (!body || !body->_body->object || body->_body->isDestroyed) return;
    proxy.body = body->_body.get();
    proxy.body->proxies.push_back(&proxy);
    if (body->Object() != object && body->Object()->Get<ICollisionListener>()) proxy.hasCollisionListener = true;
}

void PhysicsWorld::FollowLayerChanges() {
    if (std::exchange(_layersRevision, Layers::Get().Revision()) == Layers::Get().Revision()) return;
    // A box past both ends of the grid, for which Find visits each of a sheet's 64 by 64 cells
    // once. Marking the hits stale brings them onto the changed list, and so to WakeAround and
    // UpdateTriggers.
    constexpr float kFar = std::numeric_limits<float>::max();
    _grid.Find({Vec3(-kFar), Vec3(kFar)}, Proxy::kBodySolid | Proxy::kBodyTrigger, LayerMask::All(), _found);
    for (Proxy* proxy : _found) MarkStale(*proxy);
}

void PhysicsWorld::TakeRequests() {
    for (Body* body : _pending) {
        const Vec3 position = body->object->Position();
        // A request counts only from where it was made: a body asked at x = 2 to move by 1, and
        // since placed at x = 10, starts from 10 with no request.
        const Vec3 request = position == body->requestedFrom ? body->request : kZero;
        body->request = kZero;
        body->isPending = false;
        if (body->GetRole() == Role::Mover && body->detectCollisions)
            _movers.Wake(*body, request);
        else if (request != kZero)
            body->object->SetPosition(position + request);
    }
    _pending.clear();
}

}  // namespace fb
