/*
 * Delivers events to the listeners of their key and then to the attached triggerables.
 */
#include "framework/kernel/event_dispatcher.h"

namespace fb {

void EventDispatcher::Dispatch(BindingKey key, AnyValue data) { Deliver({key, std::move(data), this}); }

void EventDispatcher::Trigger(const DispatchedEvent& event) {
    // Drops the dispatcher's own event when it comes back from the cross-context dispatcher.
    if (event.origin != this) Deliver(event);
}

void EventDispatcher::AddTriggerable(ITriggerable* triggerable) {
    // Adding twice still gives one delivery, at the later place.
    RemoveTriggerable(triggerable);
    _triggerables.emplace_back(triggerable);
}

void EventDispatcher::RemoveTriggerable(ITriggerable* triggerable) {
    std::erase_if(_triggerables, [&](const Handle<ITriggerable>& each) { return !each || each == triggerable; });
}

void EventDispatcher::Deliver(const DispatchedEvent& event) {
    if (const auto listeners = _listeners.find(event.key); listeners != _listeners.end()) listeners->second(event.data);
    // Iterates over a copy, because a handler may add or remove triggerables.
    for (const Handle<ITriggerable>& triggerable : std::vector(_triggerables))
        if (triggerable) triggerable->Trigger(event);
}

}  // namespace fb
