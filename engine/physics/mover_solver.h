#pragma once

#include <vector>

#include "engine/physics/body.h"
#include "engine/physics/contacts.h"
#include "engine/physics/footprint.h"

namespace fb {

/// Moves the movers where they ask and pushes them out of walls and each other, on positions alone: with no velocity
/// to store it in, a crush cannot build up energy. A mover that nothing disturbs is asleep and costs nothing.
class MoverSolver {
public:
    MoverSolver(ProxyGrid& grid, Contacts& contacts) : _grid(grid), _contacts(contacts) {}

    /// Adds a mover to the coming `Solve`.
    void Wake(Body& body, Vec3 request = kZero);
    /// Wakes the movers that a changed collider concerns.
    void WakeAround(const Proxy& changed);
    /// Writes the new positions. Returns the movers that have not come to rest.
    const std::vector<Body*>& Solve();

    /// What is left of a flat `displacement` when the collider slides along the walls in its way.
    Vec3 Slide(const Proxy& proxy, Vec3 displacement);

private:
    struct Mover {
        Body* body;
        Vec3 request;
        /// The height of its pivot before the step, and the change that the floor allows.
        float feet;
        float rise;
        float inverseMass;
        /// How far contacts have moved it from where it asked to be.
        Vec2 push{0};
        /// How often `push` has changed in this step.
        int pushes = 0;
        bool isHeard = false;
    };
    /// Two solids close enough to meet in this step.
    struct Contact {
        Contact(Proxy& own, Proxy& other, int ownMover, int otherMover);

        int ownMover;
        /// Negative for a wall.
        int otherMover;
        /// Both footprints are circles, as in a crowd of soldiers, and these are their radii added up.
        bool isRound;
        float radii;
        /// Copies of the two footprints, which stand still while the contacts are relaxed, kept side by side with
        /// the rest for the passes over them.
        Footprint ownFootprint;
        Footprint otherFootprint;
        Proxy* own;
        Proxy* other;
    };
    /// What a pass over the crowd reads and writes of the contact of two movers at the same place in its list: kept
    /// apart from the rest, so that the passes go through as little memory as they can.
    struct Link {
        explicit Link(const Contact& contact);

        int ownMover;
        int otherMover;
        /// The two movers' counts of pushes when the pair last had room, so that a pass passes it by until one of
        /// them moves.
        int ownPushesAtRest = -1;
        int otherPushesAtRest = -1;
        /// The contact's, when its footprints are circles.
        Vec2 ownCenter;
        Vec2 otherCenter;
        float radii;
        bool isRound;
    };

    void Advance(Mover& mover);
    void Shift(Proxy& proxy, Vec2 way);
    void FindContacts(int index, Proxy& solid);
    Separation Measure(const Contact& contact) const;
    bool RelaxCrowd();
    void RelaxWalls();
    void ReportTouches(const std::vector<Contact>& contacts);
    /// Leaves in `_found` the walls within `reach` of the collider that could stop it: neither movers nor floor.
    void FindWalls(const Proxy& proxy, float reach);
    void HoldBack(Mover& mover);

    ProxyGrid& _grid;
    Contacts& _contacts;
    std::vector<Mover> _movers;
    std::vector<Contact> _crowdContacts;
    std::vector<Link> _crowdLinks;
    std::vector<Contact> _wallContacts;
    std::vector<Body*> _restless;
    std::vector<Proxy*> _found;
};

}  // namespace fb
