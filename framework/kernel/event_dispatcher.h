#pragma once

#include <unordered_map>
#include <vector>

#include "engine/core/event.h"
#include "framework/kernel/binding_key.h"
#include "framework/kernel/values.h"

namespace fb {

class EventDispatcher;

/// One dispatch of an `EventDispatcher`.
struct DispatchedEvent {
    BindingKey key;
    AnyValue data;
    const EventDispatcher* origin = nullptr;
    bool hasCrossedContexts = false;
};

/// Gets every event of the dispatchers that it is added to. An implementation is also an `Owner`.
class ITriggerable {
public:
    virtual ~ITriggerable() = default;

    virtual void Trigger(const DispatchedEvent& event) = 0;
};

/// Sends events that are known by a key, usually an enumerator. Each context has one.
class EventDispatcher : public Owner, public ITriggerable {
public:
    /// The listeners of one key: `dispatcher->On(ContextEvent::START).Add(this, &Intro::Play)`.
    Event<const AnyValue&>& On(BindingKey key) { return _listeners[key]; }

    /// Tells the key's listeners, then the triggerables.
    void Dispatch(BindingKey key, AnyValue data = {});
    /// Does the same for another dispatcher's event.
    void Trigger(const DispatchedEvent& event) override;

    void AddTriggerable(ITriggerable* triggerable);
    void RemoveTriggerable(ITriggerable* triggerable);

private:
    void Deliver(const DispatchedEvent& event);

    std::unordered_map<BindingKey, Event<const AnyValue&>, BindingKey::Hash> _listeners;
    std::vector<Handle<ITriggerable>> _triggerables;
};

}  // namespace fb
