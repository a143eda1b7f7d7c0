/*
 * Keeps the listeners of an event in a shared state, made when the first one is added, and calls
 * them in order. The list is copied on write: a call holds on to the list it walks, so a change
 * made meanwhile goes to a copy. Connections refer to the state weakly and find their listener by
 * its id.
 */
#include "engine/core/event.h"

#include <algorithm>

namespace fb {

struct EventBase::Listener {
    uint64_t id;
    Handle<Owner> owner;
    MethodKey method;
    Call call;
};

struct EventBase::State {
    using Listeners = std::vector<std::shared_ptr<Listener>>;

    std::shared_ptr<Listeners> listeners = std::make_shared<Listeners>();
    // Counts up and is not reused. The first listener gets 1, so the 0 of a fresh `Connection`
    // matches none.
    uint64_t lastId = 0;

    /// The list to change: a copy of it while a call is walking the present one.
    Listeners& Edit() {
        // A second holder means that a `Raise` is under way. Changing the list in place would
        // break its loop.
        if (listeners.use_count() > 1) listeners = std::make_shared<Listeners>(*listeners);
        // Listeners of dead owners leave only at the next edit, so code that reads the list has to
        // test the owner itself.
        std::erase_if(*listeners, [](const auto& listener) { return !listener->owner; });
        return *listeners;
    }
};

uint64_t EventBase::Append(Owner* owner, MethodKey method, Call call) {
    if (!_state) _state = std::make_shared<State>();
    _state->Edit().push_back(std::make_shared<Listener>(Listener{++_state->lastId, owner, method, std::move(call)}));
    return _state->lastId;
}

Connection EventBase::ConnectionTo(uint64_t listenerId) const {
    Connection connection;
    connection._event = _state;
    connection._listenerId = listenerId;
    return connection;
}

void EventBase::RemoveMethod(Owner* owner, MethodKey method) {
    if (!_state) return;
    State::Listeners& listeners = _state->Edit();
    const auto newest = std::find_if(listeners.rbegin(), listeners.rend(), [&](const auto& listener) {
        return listener->owner == owner && listener->method == method;
    });
    // The base of a reverse iterator lies one past its element, hence the step. From a, b, a this
    // removes the last a.
    if (newest != listeners.rend()) listeners.erase(std::next(newest).base());
}

bool EventBase::ContainsMethod(Owner* owner, MethodKey method) const {
    return _state && std::ranges::any_of(*_state->listeners, [&](const auto& listener) {
               return listener->owner == owner && listener->method == method;
           });
}

void EventBase::RemoveAllOf(Owner* owner) {
    if (_state) std::erase_if(_state->Edit(), [&](const auto& listener) { return listener->owner == owner; });
}

void EventBase::Clear() {
    if (_state) _state->Edit().clear();
}

bool EventBase::HasListeners() const {
    return _state && std::ranges::any_of(*_state->listeners, [](const auto& listener) { return !!listener->owner; });
}

void EventBase::Raise(void* arguments) const {
    if (!_state) return;
    // The loop needs nothing but the snapshot, which keeps the listeners alive even when one of
    // them clears the event.
    const std::shared_ptr<const State::Listeners> snapshot = _state->listeners;
    for (const auto& listener : *snapshot) {
        // Tested just before the call, as a listener earlier in this same loop may have ended the
        // owner.
        if (!listener->owner) continue;
        const OwnerGrip grip(listener->owner);
        listener->call(arguments);
    }
}

Connection& Connection::operator=(Connection&& other) noexcept {
    if (this == &other) return *this;
    // The listener held so far is removed first, because the line below overwrites the only way to
    // reach it.
    Disconnect();
    // The move leaves `other` without an event, so its destructor removes nothing.
    _event = std::move(other._event);
    _listenerId = other._listenerId;
    return *this;
}

bool Connection::IsConnected() const {
    const auto event = _event.lock();
    return event &&
           std::ranges::any_of(*event->listeners, [&](const auto& listener) { return listener->id == _listenerId; });
}

void Connection::Disconnect() {
    if (const auto event = _event.lock())
        std::erase_if(event->Edit(), [&](const auto& listener) { return listener->id == _listenerId; });
    _event.reset();
}

}  // namespace fb
