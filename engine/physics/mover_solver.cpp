#include "engine/physics/mover_solver.h"

#include <algorithm>

#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"

namespace fb {
namespace {

constexpr int kPasses = 8;
/// The most that a crowd moves anybody in one step, beyond undoing his own move.
constexpr float kMaxShove = 0.2f;
/// Solids further apart than this are not expected to meet within the step.
constexpr float kContactMargin = 0.25f;
constexpr float kTouchingGap = 0.02f;
/// Overlaps up to this are left alone, so that a crowd comes to rest.
constexpr float kSlack = 1e-3f;
/// What reaches no higher above a mover's feet than this is floor, not wall.
constexpr float kStepHeight = 0.1f;

constexpr unsigned kSolids = Proxy::kFixedSolid | Proxy::kBodySolid;

Vec2 Flat(Vec3 v) { return {v.x, v.z}; }

bool IsFloor(const Proxy& other, float feet) { return other.footprint.top <= feet + kStepHeight; }

bool AreStrangers(const Proxy& own, const Proxy& other) {
    return &own != &other && (!own.body || own.body != other.body) && other.role != Role::Carried;
}

/// A part of a vehicle, such as a loose piece that waits for the explosion, is not in that vehicle's way.
bool IsPartOf(const Proxy& other, const SceneObject* object) { return other.collider->Object()->IsSelfOrBelow(object); }

}  // namespace

MoverSolver::Contact::Contact(Proxy& own, Proxy& other, int ownMover, int otherMover)
    : ownMover(ownMover),
      otherMover(otherMover),
      isRound(own.footprint.IsCircle() && other.footprint.IsCircle()),
      radii(own.footprint.radius + other.footprint.radius),
      ownFootprint(own.footprint),
      otherFootprint(other.footprint),
      own(&own),
      other(&other) {}

MoverSolver::Link::Link(const Contact& contact)
    : ownMover(contact.ownMover),
      otherMover(contact.otherMover),
      ownCenter(contact.ownFootprint.center),
      otherCenter(contact.otherFootprint.center),
      radii(contact.radii),
      isRound(contact.isRound) {}

void MoverSolver::Wake(Body& body, Vec3 request) {
    if (body.moverIndex != Body::kAsleep) return;
    body.moverIndex = static_cast<int>(_movers.size());
    const float feet = body.object->Position().y;
    _movers.push_back({&body, request, feet, std::max(request.y, -feet), 1 / body.mass});
}

void MoverSolver::WakeAround(const Proxy& changed) {
    if (changed.isTrigger || changed.isHidden || changed.role == Role::Carried) return;
    if (changed.role == Role::Mover) return Wake(*changed.body);
    _grid.Find(changed.bounds, Proxy::kBodySolid, Layers::Get().MetBy(changed.layer), _found);
    for (const Proxy* other : _found)
        if (other->role == Role::Mover) Wake(*other->body);
}

const std::vector<Body*>& MoverSolver::Solve() {
    for (Mover& mover : _movers) Advance(mover);
    // The list grows meanwhile, by the sleepers that are bumped into.
    for (int index = 0; index < std::ssize(_movers); ++index)
        for (Proxy* proxy : _movers[index].body->proxies)
            if (proxy->IsMoverSolid()) FindContacts(index, *proxy);

    for (int pass = 0; pass < kPasses; ++pass) {
        RelaxWalls();
        if (!RelaxCrowd()) break;
    }
    for (Mover& mover : _movers) {
        const float limit = kMaxShove + Length(Flat(mover.request));
        if (Length(mover.push) > limit) mover.push *= limit / Length(mover.push);
    }
    // Walls have the last word. Twice, for corners.
    RelaxWalls();
    RelaxWalls();
    for (Mover& mover : _movers) HoldBack(mover);
    ReportTouches(_crowdContacts);
    ReportTouches(_wallContacts);

    _restless.clear();
    for (const Mover& mover : _movers) {
        Body& body = *mover.body;
        const Vec2 way = Flat(mover.request) + mover.push;
        if (way != Vec2(0) || mover.rise != 0)
            body.object->SetPosition(body.object->Position() + Vec3(way.x, mover.rise, way.y));
        // One that was held back entirely gets no notice of a new pose, so its colliders are put back here.
        for (Proxy* proxy : body.proxies)
            if (proxy->IsMoverSolid() && !proxy->isStale) Shift(*proxy, -Flat(mover.request));
        if (mover.push != Vec2(0) || mover.isHeard) _restless.push_back(&body);
        body.moverIndex = Body::kAsleep;
    }
    _movers.clear();
    _crowdContacts.clear();
    _crowdLinks.clear();
    _wallContacts.clear();
    return _restless;
}

Vec3 MoverSolver::Slide(const Proxy& proxy, Vec3 displacement) {
    constexpr float kMaxStrides = 64;
    const float length = Length(Flat(displacement));
    FindWalls(proxy, length);

    // No stride is long enough to carry it through a wall.
    const float longestStride = std::max(proxy.footprint.Thickness() / 2, length / kMaxStrides);
    const int strides = length > 0 ? static_cast<int>(std::ceil(length / longestStride)) : 0;
    Vec2 way{0};
    for (int stride = 0; stride < strides; ++stride) {
        way += Flat(displacement) / static_cast<float>(strides);
        for (const Proxy* wall : _found) {
            const auto [direction, depth] = Separate(proxy.footprint, way, wall->footprint);
            if (depth > 0) way += direction * depth;
        }
    }
    return {way.x, displacement.y, way.y};
}

void MoverSolver::FindWalls(const Proxy& proxy, float reach) {
    const SceneObject* object = proxy.body ? proxy.body->object : proxy.collider->Object();
    const float feet = object->Position().y;
    _grid.Find(proxy.bounds.Grown(reach + kContactMargin), kSolids, Layers::Get().MetBy(proxy.layer), _found);
    std::erase_if(_found, [&](const Proxy* other) {
        return !AreStrangers(proxy, *other) || other->role == Role::Mover || other->role == Role::Character ||
               IsFloor(*other, feet) || other->footprint.bottom >= proxy.footprint.top || IsPartOf(*other, object);
    });
}

/// A push longer than a stride, out of something that came onto the mover or appeared around it, goes only as far as
/// the walls in its way allow: it stops where it would sink deeper into any of them than it stood before the push.
void MoverSolver::HoldBack(Mover& mover) {
    constexpr int kHalvings = 8;
    const float length = Length(mover.push);
    float allowed = 1;
    for (const Proxy* proxy : mover.body->proxies) {
        const float longestStride = proxy->footprint.Thickness() / 2;
        if (!proxy->IsMoverSolid() || length <= longestStride) continue;
        FindWalls(*proxy, length);
        const auto isClear = [&](float share) {
            return std::ranges::none_of(_found, [&](const Proxy* wall) {
                const float before = Separate(proxy->footprint, Vec2(0), wall->footprint).depth;
                return Separate(proxy->footprint, mover.push * share, wall->footprint).depth >
                       std::max(before, 0.f) + kSlack;
            });
        };
        // Strides too short to pass any wall, then halvings that end it touching the first wall met.
        const int strides = static_cast<int>(std::ceil(length / longestStride));
        float clear = 0;
        for (int stride = 1; stride <= strides; ++stride) {
            float blocked = static_cast<float>(stride) / static_cast<float>(strides);
            if (isClear(blocked)) {
                clear = blocked;
                continue;
            }
            for (int halving = 0; halving < kHalvings; ++halving) {
                const float middle = (clear + blocked) / 2;
                (isClear(middle) ? clear : blocked) = middle;
            }
            break;
        }
        allowed = std::min(allowed, clear);
    }
    mover.push *= allowed;
}

/// Puts the mover's solids where it asks to be. The object follows when the pushes are known.
void MoverSolver::Advance(Mover& mover) {
    for (const Proxy* proxy : mover.body->proxies)
        if (proxy->IsMoverSolid() && Length(Flat(mover.request)) > proxy->footprint.Thickness() / 2)
            mover.request = Slide(*proxy, mover.request);
    for (Proxy* proxy : mover.body->proxies)
        if (proxy->IsMoverSolid()) Shift(*proxy, Flat(mover.request));
}

void MoverSolver::Shift(Proxy& proxy, Vec2 way) {
    proxy.footprint.center += way;
    proxy.bounds.min += Vec3(way.x, 0, way.y);
    proxy.bounds.max += Vec3(way.x, 0, way.y);
    _grid.Place(proxy);
}

void MoverSolver::FindContacts(int index, Proxy& solid) {
    const float feet = _movers[index].feet;
    Bounds around = solid.bounds.Grown(kContactMargin);
    around.min.y = std::min(around.min.y, feet + _movers[index].rise);
    _grid.Find(around, kSolids, Layers::Get().MetBy(solid.layer), _found);

    for (Proxy* other : _found) {
        if (!AreStrangers(solid, *other) || other->footprint.bottom >= solid.footprint.top) continue;
        const bool isMover = other->role == Role::Mover;
        const bool hasFoundUs = isMover && other->body->moverIndex != Body::kAsleep && other->body->moverIndex < index;
        if (hasFoundUs) continue;
        const float depth = Separate(solid.footprint, Vec2(0), other->footprint).depth;
        if (depth < -kContactMargin) continue;

        if (isMover) {
            if (other->footprint.top <= solid.footprint.bottom) continue;
            Wake(*other->body);
            _crowdLinks.emplace_back(_crowdContacts.emplace_back(solid, *other, index, other->body->moverIndex));
        } else if (IsPartOf(*other, solid.body->object)) {
            continue;
        } else if (!IsFloor(*other, feet)) {
            _wallContacts.emplace_back(solid, *other, index, -1);
        } else if (depth > 0) {
            _movers[index].rise = std::max(_movers[index].rise, std::min(0.f, other->footprint.top - feet));
        }
    }
}

Separation MoverSolver::Measure(const Contact& contact) const {
    Vec2 offset = _movers[contact.ownMover].push;
    if (contact.otherMover >= 0) offset -= _movers[contact.otherMover].push;
    if (contact.isRound)
        return SeparateCircles(contact.ownFootprint.center + offset - contact.otherFootprint.center, contact.radii);
    return Separate(contact.ownFootprint, offset, contact.otherFootprint);
}

/// False when nobody had to give way.
bool MoverSolver::RelaxCrowd() {
    bool hasPushed = false;
    // Through pointers of its own, which the writes to the movers cannot be taken to change.
    Mover* const movers = _movers.data();
    Link* const links = _crowdLinks.data();
    const size_t count = _crowdLinks.size();
    for (size_t i = 0; i < count; ++i) {
        Link& link = links[i];
        Mover& own = movers[link.ownMover];
        Mover& other = movers[link.otherMover];
        if (own.pushes == link.ownPushesAtRest && other.pushes == link.otherPushesAtRest) continue;
        // As `Measure` does it, with the case of a crowd spelled out for speed.
        const auto [direction, depth] =
            link.isRound ? SeparateCircles(link.ownCenter + (own.push - other.push) - link.otherCenter, link.radii)
                         : Measure(_crowdContacts[i]);
        if (depth <= kSlack) {
            link.ownPushesAtRest = own.pushes;
            link.otherPushesAtRest = other.pushes;
            continue;
        }
        const Vec2 correction = direction * (depth / (own.inverseMass + other.inverseMass));
        own.push += correction * own.inverseMass;
        other.push -= correction * other.inverseMass;
        ++own.pushes;
        ++other.pushes;
        hasPushed = true;
    }
    return hasPushed;
}

void MoverSolver::RelaxWalls() {
    for (const Contact& contact : _wallContacts) {
        const auto [direction, depth] = Measure(contact);
        if (depth <= kSlack) continue;
        Mover& own = _movers[contact.ownMover];
        own.push += direction * depth;
        ++own.pushes;
    }
}

// A touch lasts only while it is reported, so whoever is part of one that somebody listens to stays awake.
void MoverSolver::ReportTouches(const std::vector<Contact>& contacts) {
    for (const Contact& contact : contacts) {
        if (!contact.own->hasCollisionListener && !contact.other->hasCollisionListener) continue;
        if (Measure(contact).depth < -kTouchingGap) continue;
        _contacts.Touch(*contact.own, contact.other);
        _movers[contact.ownMover].isHeard = true;
    }
}

}  // namespace fb
