#pragma once

#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/physics/collider.h"
#include "engine/scene/bound_event.h"

namespace fb {

/// Relays the contacts of a trigger, filtered by the other collider's tag. Two of them never report each other.
class TriggerUtil : public Component, public ITriggerListener {
public:
    BoundEvent onTriggerEnterAuthoredEvent, onTriggerExitAuthoredEvent;
    /// Empty accepts every tag.
    std::vector<std::string> tagFilters;
    /// Deactivates the object after the first enter that it reports.
    bool disableOnFirstEnter = false;
    Event<Collider*> OnTriggerEnterEvent;
    Event<Collider*> OnTriggerExitEvent;

    Collider* TriggerCollider() const { return _collider; }
    bool FiltersContain(const Collider* other) const;
    /// Throws unless the trigger is a sphere.
    void SetRadius(float radius);

    void ListFields(Fields& fields) override;

private:
    void OnCreate() override;
    void OnTriggerEnter(Collider* other) override;
    void OnTriggerExit(Collider* other) override;
    bool Accepts(const Collider* other) const;

    Handle<Collider> _collider;
};

}  // namespace fb
