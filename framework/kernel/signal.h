#pragma once

#include <array>
#include <span>
#include <type_traits>
#include <utility>

#include "engine/core/event.h"
#include "framework/kernel/values.h"

namespace fb {

/// The part of `Signal` that does not depend on its payload: what a command binder sees.
class SignalBase {
public:
    SignalBase(const SignalBase&) = delete;
    SignalBase& operator=(const SignalBase&) = delete;

    /// In declaration order.
    std::span<const TypeKey> PayloadTypes() const { return _payloadTypes; }

    /// They run last, and get the signal and its payload as a list of values.
    Event<SignalBase&, const AnyValues&> plainListeners;

protected:
    explicit SignalBase(std::span<const TypeKey> payloadTypes) : _payloadTypes(payloadTypes) {}

private:
    std::span<const TypeKey> _payloadTypes;
};

/// A message that anybody can send and hear. A dispatch runs the listeners, then the one-shot listeners, then the bound
/// commands, all before it returns. Listeners follow the rules of `Event`; commands and mediators add theirs with
/// `Listen`. A payload holds scene things as `Handle<T>` and records as `std::shared_ptr<T>`.
template <class... Args>
class Signal : public SignalBase {
    static_assert((!std::is_reference_v<Args> && ...),
                  "A payload is kept by the commands, so it cannot be a reference");

public:
    Signal() : SignalBase(kPayloadTypes) {}

    /// Adding the same method of the same owner again changes nothing.
    template <class T, class Listener>
    void AddListener(T* owner, Listener listener) {
        if (!_listeners.Contains(owner, listener)) _listeners.Add(owner, std::move(listener));
    }

    /// For the next dispatch only.
    template <class T, class Listener>
    void AddOnce(T* owner, Listener listener) {
        if (!_onceListeners.Contains(owner, listener)) _onceListeners.Add(owner, std::move(listener));
    }

    template <class Method>
    void RemoveListener(Owner* owner, Method method) {
        _listeners.Remove(owner, method);
        _onceListeners.Remove(owner, method);
    }

    void RemoveAllOf(Owner* owner) {
        _listeners.RemoveAllOf(owner);
        _onceListeners.RemoveAllOf(owner);
    }

    template <class T, class Listener>
    Connection Connect(T* owner, Listener listener) {
        return _listeners.Connect(owner, std::move(listener));
    }

    template <class T, class Listener>
    Connection ConnectOnce(T* owner, Listener listener) {
        return _onceListeners.Connect(owner, std::move(listener));
    }

    void Dispatch(Args... args) {
        _listeners(args...);
        if (_onceListeners.HasListeners()) std::exchange(_onceListeners, {})(args...);
        if (plainListeners.HasListeners()) plainListeners(*this, AnyValues{AnyValue(std::move(args))...});
    }

private:
    static constexpr std::array<TypeKey, sizeof...(Args)> kPayloadTypes{kTypeKey<Args>...};

    Event<Args...> _listeners;
    Event<Args...> _onceListeners;
};

}  // namespace fb
