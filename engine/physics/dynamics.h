#pragma once

#include <memory>

#include "engine/physics/body.h"
#include "engine/physics/contacts.h"

namespace fb {

/// Lets the dynamic bodies fall and tumble, on Bullet. Bullet's world holds only them, the ground, and copies of the
/// solids near them, so while nothing tumbles it costs nothing.
class Dynamics {
public:
    Dynamics(const ProxyGrid& grid, Contacts& contacts);
    ~Dynamics();

    void SetSimulated(Body& body, bool isSimulated);
    void Step();

private:
    class Simulation;

    const ProxyGrid& _grid;
    Contacts& _contacts;
    /// Made for the first dynamic body.
    std::unique_ptr<Simulation> _simulation;
};

}  // namespace fb
