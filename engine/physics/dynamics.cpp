/*
 * Runs dynamic bodies through a private Bullet world. In each step the game's poses, shapes and
 * velocities are loaded into pieces, solids nearby are copied as immovable pieces, Bullet advances
 * once, and the results are stored back before touches are passed to `Contacts`. The piece's
 * `proxy` links the two worlds: it decides what may collide, marks the obstacles still in use and
 * names the sides of a touch, so it is set anew in each step before Bullet runs.
 */
#include "engine/physics/dynamics.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <map>

#include "engine/physics/bullet_math.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"
#include "engine/time/clock.h"

namespace fb {
namespace {

const btVector3 kGravity{0, -9.81f, 0};
// Bullet multiplies the friction of both sides, so a piece on the ground gets 0.8 * 0.8 = 0.64.
constexpr float kFriction = 0.8f;
constexpr float kRollingFriction = 0.01f;
constexpr float kSmallestExtent = 0.05f;
constexpr float kTouchingGap = 0.02f;
/// Beyond this distance from the origin, collisions still work but are found slowly.
constexpr float kWorldReach = 2000;
constexpr unsigned kMaxObjects = 16384;

// All differences share one tolerance, which absorbs the rounding of shapes recomputed in each
// step: a center off by 0.001 still passes, one off by 0.003 does not. The dot product is taken
// without its sign, since a quaternion and its negative are the same rotation.
bool IsSame(const Shape& a, const Shape& b) {
    constexpr float kTolerance = 2e-3f;
    return Distance(a.center, b.center) + Distance(a.halfExtents, b.halfExtents) + std::abs(a.radius - b.radius) +
               (1 - std::abs(glm::dot(a.rotation, b.rotation))) <
           kTolerance;
}

std::unique_ptr<btCollisionShape> MakeBulletShape(const Shape& shape) {
    if (shape.radius == 0) return std::make_unique<btBoxShape>(ToBullet(glm::max(shape.halfExtents, kSmallestExtent)));
    const float radius = std::max(shape.radius, kSmallestExtent);
    if (shape.halfExtents.y == 0) return std::make_unique<btSphereShape>(radius);
    // Bullet measures a capsule's height between the centers of its caps. A half extent of 0.5
    // with a radius of 0.3 gives height 1 and a total length of 1.6.
    return std::make_unique<btCapsuleShape>(radius, 2 * shape.halfExtents.y);
}

/// Something in Bullet's world, which it leaves when it is destroyed.
class Piece {
public:
    /// `shapes` are relative to the pose. With mass 0 it never moves.
    Piece(btDiscreteDynamicsWorld& world, std::vector<Shape> given, Vec3 position, Quat rotation, float mass)
        : shapes(std::move(given)), _world(world) {
        // Bullet turns a body about its origin, so the children are shifted to put the mean of
        // their centers there. Shapes at x = 0 and x = 2 give a mass center of 1 and children at
        // -1 and 1. Each shape counts the same, whatever its size.
        for (const Shape& shape : shapes) massCenter += shape.center / static_cast<float>(shapes.size());
        for (const Shape& shape : shapes) {
            _parts.push_back(MakeBulletShape(shape));
            compound.addChildShape(ToBullet(shape.center - massCenter, shape.rotation), _parts.back().get());
        }
        btVector3 inertia{0, 0, 0};
        if (mass > 0) compound.calculateLocalInertia(mass, inertia);
        rigid.setMassProps(mass, inertia);
        rigid.setFriction(kFriction);
        rigid.setRollingFriction(kRollingFriction);
        rigid.setUserPointer(this);
        // Mass and pose are set before the body joins the world, which sorts it as static or
        // moving and finds its bounds at that moment.
        Place(position, rotation);
        _world.addRigidBody(&rigid);
    }
    ~Piece() { _world.removeRigidBody(&rigid); }

    void Place(Vec3 position, Quat rotation) {
        // Bullet's pose is that of the mass center, not of the object. `Store` takes the same
        // offset off again, so the two must change together.
        rigid.setCenterOfMassTransform(ToBullet(position + rotation * massCenter, rotation));
    }
    /// Null for the ground.
    static const Piece* Of(const btCollisionObject* object) { return static_cast<Piece*>(object->getUserPointer()); }

    const std::vector<Shape> shapes;
    btCompoundShape compound{false};
    btRigidBody rigid{0, nullptr, &compound};
    Vec3 massCenter = kZero;
    /// The collider that speaks for it, as of this step. Without one it feels nothing but the ground.
    Proxy* proxy = nullptr;

private:
    btDiscreteDynamicsWorld& _world;
    std::vector<std::unique_ptr<btCollisionShape>> _parts;
};

/// Keeps apart the layers that do not meet, and a thing and its own parts.
class Dispatcher : public btCollisionDispatcher {
public:
    using btCollisionDispatcher::btCollisionDispatcher;

    bool needsCollision(const btCollisionObject* a, const btCollisionObject* b) override {
        if (!btCollisionDispatcher::needsCollision(a, b)) return false;
        // The ground has no piece and meets every layer.
        if (!Piece::Of(a) || !Piece::Of(b)) return true;
        const Proxy* first = Piece::Of(a)->proxy;
        const Proxy* second = Piece::Of(b)->proxy;
        if (!first || !second || !Layers::Get().MetBy(first->layer).Contains(second->layer)) return false;
        const SceneObject* one = first->collider->Object();
        const SceneObject* other = second->collider->Object();
        // Neither may be the other's ancestor, nor may both be the same object. Siblings do
        // collide.
        return !one->IsSelfOrBelow(other) && !other->IsSelfOrBelow(one);
    }
};

int DepthOf(const SceneObject* object) { return object ? 1 + DepthOf(object->Parent()) : 0; }

}  // namespace

class Dynamics::Simulation {
public:
    Simulation() {
        _world.setGravity(kGravity);
        _ground.setFriction(kFriction);
        _world.addRigidBody(&_ground);
    }
    ~Simulation() { _world.removeRigidBody(&_ground); }

    void Add(Body& body) {
        // Adding a body twice must not give it two pieces in the world.
        if (std::ranges::count(_tumblers, &body, &Tumbler::body) > 0) return;
        // Parents come first, for writing a parent's pose moves its children.
        const int depth = DepthOf(body.object);
        _tumblers.insert(std::ranges::upper_bound(_tumblers, depth, {}, &Tumbler::depth), Tumbler{&body, depth});
    }

    void Remove(const Body& body) {
        std::erase_if(_tumblers, [&](const Tumbler& tumbler) { return tumbler.body == &body; });
    }

    void Step(const ProxyGrid& grid, Contacts& contacts) {
        // Copies serve only the dynamic bodies, so they go when the last of those does.
        if (_tumblers.empty()) return _obstacles.clear();
        // All pieces are loaded first, because copying the obstacles reads the speaker that `Load`
        // sets.
        for (Tumbler& tumbler : _tumblers) Load(tumbler);
        CopyObstacles(grid);
        // With 0 substeps Bullet takes the given time as one whole step, with no remainder kept
        // and no pose interpolated.
        _world.stepSimulation(Time::kStep, 0);
        for (Tumbler& tumbler : _tumblers) Store(tumbler);
        ReportTouches(contacts);
    }

private:
    /// A dynamic body, and the pose in which the last step left its object.
    struct Tumbler {
        Body* body;
        int depth;
        std::unique_ptr<Piece> piece;
        Vec3 position = kZero;
        Quat rotation = kNoRotation;
    };

    /// Hands Bullet whatever the game has changed since the last step.
    void Load(Tumbler& tumbler) {
        const Body& body = *tumbler.body;
        const Vec3 position = body.object->Position();
        const Quat rotation = body.object->Rotation();

        // The first visible solid speaks for the whole body: its layer and its object decide what
        // all the shapes collide with.
        Proxy* speaker = nullptr;
        _shapes.clear();
        for (Proxy* proxy : body.proxies) {
            if (proxy->isTrigger || proxy->isHidden) continue;
            if (!speaker) speaker = proxy;
            Shape& local = _shapes.emplace_back(proxy->shape);
            // Shapes are held relative to the object, so that moving or turning it does not make
            // them look changed. With the object at (10, 0, 0) unrotated, a center at (10, 1, 0)
            // becomes (0, 1, 0).
            local.center = Inverse(rotation) * (local.center - position);
            local.rotation = Inverse(rotation) * local.rotation;
        }
        // A body without solids still needs a shape to fall with. This small ball has its lowest
        // point at the object's position, and without a speaker it meets only the ground.
        if (_shapes.empty()) _shapes.push_back(Shape::Sphere(kUp * kSmallestExtent, kSmallestExtent));

        if (!tumbler.piece || !std::ranges::equal(_shapes, tumbler.piece->shapes, IsSame)) {
            tumbler.piece = std::make_unique<Piece>(_world, _shapes, position, rotation, body.mass);
            // This must follow the making of the piece, since joining the world gives a body the
            // world's gravity.
            if (!body.useGravity) tumbler.piece->rigid.setGravity({0, 0, 0});
            if (body.freezeRotation) tumbler.piece->rigid.setAngularFactor(0);
        } else if (position != tumbler.position || rotation != tumbler.rotation) {
            // The pose is not the one that `Store` left, so the game has moved the object. A
            // sleeping piece would hang in its new place unless woken.
            tumbler.piece->Place(position, rotation);
            tumbler.piece->rigid.activate();
        }
        tumbler.piece->proxy = speaker;

        btRigidBody& rigid = tumbler.piece->rigid;
        // Bullet does not wake a body for a new velocity, so a push from the game has to do it.
        if (!rigid.isActive() && (body.velocity != kZero || body.angularVelocity != kZero)) rigid.activate();
        // Drag takes off a share of the speed in each step. With drag 2 and a step of 0.02 the
        // factor is 0.96. The clamp makes a huge drag stop the body instead of reversing it.
        rigid.setLinearVelocity(ToBullet(body.velocity * Clamp01(1 - body.drag * Time::kStep)));
        rigid.setAngularVelocity(ToBullet(body.angularVelocity * Clamp01(1 - body.angularDrag * Time::kStep)));
    }

    void Store(Tumbler& tumbler) {
        Body& body = *tumbler.body;
        const btRigidBody& rigid = tumbler.piece->rigid;
        body.velocity = FromBullet(rigid.getLinearVelocity());
        body.angularVelocity = ClampLength(FromBullet(rigid.getAngularVelocity()), body.maxAngularVelocity);

        const Quat rotation = FromBullet(rigid.getOrientation());
        const Vec3 position = FromBullet(rigid.getCenterOfMassPosition()) - rotation * tumbler.piece->massCenter;
        // A sleeper's pose is written only if its object has moved since, as when its parent was
        // stored just before it. That puts it back where Bullet has it.
        if (rigid.isActive() || body.object->Position() != tumbler.position) body.object->SetPose(position, rotation);
        // Read back from the object, not from Bullet, because `Load` compares exactly. Any
        // rounding on the way through the object would otherwise pass for a move by the game and
        // keep the piece awake.
        tumbler.position = body.object->Position();
        tumbler.rotation = body.object->Rotation();
    }

    /// Brings the copies of the solids near the dynamic bodies up to date.
    void CopyObstacles(const ProxyGrid& grid) {
        constexpr float kReach = 1;
        // Clearing the links marks all copies as unused. Those found again below get theirs back,
        // and the rest are erased.
        for (auto& [id, obstacle] : _obstacles) obstacle->proxy = nullptr;
        for (const Tumbler& tumbler : _tumblers) {
            const Proxy* own = tumbler.piece->proxy;
            if (!own) continue;
            // The reach grows with speed: at 10 units per second and a step of 0.02 it is 1.2.
            const float reach = kReach + Length(tumbler.body->velocity) * Time::kStep;
            for (const Proxy* part : tumbler.body->proxies) {
                grid.Find(part->bounds.Grown(reach), Proxy::kFixedSolid | Proxy::kBodySolid,
                          Layers::Get().MetBy(own->layer), _found);
                for (Proxy* other : _found)
                    if (other->role == Role::Fixture || other->role == Role::Obstacle) CopyObstacle(*other);
            }
        }
        // What lay on an obstacle that is gone must fall.
        if (std::erase_if(_obstacles, [](const auto& entry) { return !entry.second->proxy; }) > 0)
            for (const Tumbler& tumbler : _tumblers)
                if (!tumbler.piece->rigid.isActive()) tumbler.piece->rigid.activate();
    }

    void CopyObstacle(Proxy& proxy) {
        std::unique_ptr<Piece>& piece = _obstacles[proxy.id];
        // The shape is in world space and the piece sits at the origin, so a solid that has moved
        // also counts as changed and is copied anew.
        if (!piece || !IsSame(piece->shapes.front(), proxy.shape))
            piece = std::make_unique<Piece>(_world, std::vector{proxy.shape}, kZero, kNoRotation, 0);
        piece->proxy = &proxy;
    }

    void ReportTouches(Contacts& contacts) {
        for (int i = 0; i < _dispatcher.getNumManifolds(); ++i) {
            const btPersistentManifold& manifold = *_dispatcher.getManifoldByIndexInternal(i);
            bool touches = false;
            for (int point = 0; point < manifold.getNumContacts(); ++point)
                touches |= manifold.getContactPoint(point).getDistance() < kTouchingGap;
            if (!touches) continue;

            const Piece* one = Piece::Of(manifold.getBody0());
            const Piece* other = Piece::Of(manifold.getBody1());
            // Only the ground lacks a piece, so after the swap `one` is never null.
            if (!one) std::swap(one, other);
            if (one->proxy && (!other || other->proxy)) contacts.Touch(*one->proxy, other ? other->proxy : nullptr);
        }
    }

    // The world points to the members above it, and the pieces below must leave it before it goes,
    // so the order of declaration matters.
    btDefaultCollisionConfiguration _configuration;
    Dispatcher _dispatcher{&_configuration};
    // Bullet's tree would order the pairs by their addresses, and no two runs would be alike.
    bt32BitAxisSweep3 _broadphase{ToBullet(Vec3(-kWorldReach)), ToBullet(Vec3(kWorldReach)), kMaxObjects, nullptr,
                                  true};
    btSequentialImpulseConstraintSolver _solver;
    btDiscreteDynamicsWorld _world{&_dispatcher, &_broadphase, &_solver, &_configuration};
    btStaticPlaneShape _groundPlane{{0, 1, 0}, 0};
    btRigidBody _ground{0, nullptr, &_groundPlane};

    std::vector<Tumbler> _tumblers;
    /// By the id of the collider that each copies.
    std::map<std::uint64_t, std::unique_ptr<Piece>> _obstacles;
    std::vector<Shape> _shapes;
    std::vector<Proxy*> _found;
};

Dynamics::Dynamics(const ProxyGrid& grid, Contacts& contacts) : _grid(grid), _contacts(contacts) {}

// Defined here, where `Simulation` is complete, as `unique_ptr` needs that to delete it.
Dynamics::~Dynamics() = default;

void Dynamics::SetSimulated(Body& body, bool isSimulated) {
    if (isSimulated && !_simulation) _simulation = std::make_unique<Simulation>();
    if (isSimulated)
        _simulation->Add(body);
    else if (_simulation)
        _simulation->Remove(body);
}

void Dynamics::Step() {
    if (_simulation) _simulation->Step(_grid, _contacts);
}

}  // namespace fb
