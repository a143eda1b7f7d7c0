#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <tuple>
#include <vector>

#include "engine/core/lifetime.h"

namespace fb {

class Connection;

/// The part of `Event` that does not depend on its arguments.
class EventBase {
public:
    EventBase() = default;
    EventBase(EventBase&&) = default;
    EventBase& operator=(EventBase&&) = default;

    /// Removes the newest listener that was added with this owner and method, if there is one.
    template <class Method>
    requires std::is_member_function_pointer_v<Method>
    void Remove(Owner* owner, Method method) { RemoveMethod(owner, KeyOf(method)); }
    void RemoveAllOf(Owner* owner);
    void Clear();
    bool HasListeners() const;
    /// Whether this method of this owner listens. Always false for other callables, which have no identity.
    template <class Listener>
    bool Contains(Owner* owner, const Listener& listener) const {
        return std::is_member_function_pointer_v<Listener> && ContainsMethod(owner, KeyOf(listener));
    }

protected:
    using MethodKey = std::array<unsigned char, sizeof(void (Owner::*)())>;
    using Call = std::function<void(void* arguments)>;

    template <class Method>
    static MethodKey KeyOf(const Method& method) {
        MethodKey key{};
        if constexpr (std::is_member_function_pointer_v<Method>) std::memcpy(key.data(), &method, sizeof method);
        return key;
    }

    uint64_t Append(Owner* owner, MethodKey method, Call call);
    Connection ConnectionTo(uint64_t listenerId) const;
    void Raise(void* arguments) const;

private:
    friend class Connection;
    struct Listener;
    struct State;

    void RemoveMethod(Owner* owner, MethodKey method);
    bool ContainsMethod(Owner* owner, MethodKey method) const;

    std::shared_ptr<State> _state;
};

/// Removes one listener when it goes out of scope. It may outlive the event.
class [[nodiscard]] Connection {
public:
    Connection() = default;
    Connection(Connection&&) noexcept = default;
    Connection& operator=(Connection&& other) noexcept;
    ~Connection() { Disconnect(); }

    void Disconnect();
    bool IsConnected() const;

private:
    friend class EventBase;

    std::weak_ptr<EventBase::State> _event;
    uint64_t _listenerId = 0;
};

/// A multicast callback. Listeners run in the order added, over a snapshot: one that is added during a call waits for
/// the next, one that is removed still runs. A listener whose owner is gone never runs. An exception ends the call.
///
/// A listener is a method of the owner or any callable, and takes either all of the arguments or none:
///     unit->OnDead.Add(this, &Medic::OnUnitDead);
///     button->onClick.Add(this, [this] { Close(); });
template <class... Args>
class Event : public EventBase {
public:
    template <class T, class Listener>
    void Add(T* owner, Listener listener) {
        Append(owner, KeyOf(listener), Wrap(owner, listener));
    }

    /// Adds a listener that stays for as long as the returned connection.
    template <class T, class Listener>
    Connection Connect(T* owner, Listener listener) {
        return ConnectionTo(Append(owner, KeyOf(listener), Wrap(owner, listener)));
    }

    void operator()(Args... args) const {
        Arguments arguments{args...};
        Raise(&arguments);
    }

private:
    using Arguments = std::tuple<Args&...>;

    template <class T, class Listener>
    static Call Wrap([[maybe_unused]] T* owner, Listener listener) {
        return [=]([[maybe_unused]] void* arguments) mutable {
            if constexpr (!std::is_member_function_pointer_v<Listener>) {
                if constexpr (std::is_invocable_v<Listener&, Args&...>)
                    std::apply(listener, *static_cast<Arguments*>(arguments));
                else
                    listener();
            } else if constexpr (std::is_invocable_v<Listener, T*, Args&...>) {
                std::apply([&](Args&... args) { (owner->*listener)(args...); }, *static_cast<Arguments*>(arguments));
            } else {
                (owner->*listener)();
            }
        };
    }
};

}  // namespace fb
