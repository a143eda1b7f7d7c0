#pragma once

#include <algorithm>
#include <utility>
#include <vector>

#include "framework/kernel/signal.h"

namespace fb {

/// Gives an `Owner` a scope of connections: each is stated once, and `StopListening` ends them all. A source is a
/// `Signal` or an `Event`. A listener is one of the owner's methods or a lambda, and takes all the arguments or none.
template <class Base>
class Listening : public Base {
public:
    void StopListening() { _connections.clear(); }
    bool IsListening() const { return std::ranges::any_of(_connections, &Connection::IsConnected); }

protected:
    template <class Source, class Listener>
    void Listen(Source& source, Listener listener) {
        KeepConnection(source.Connect(OwnerOf(listener), listener));
    }

    /// For the signal's next dispatch only.
    template <class Listener, class... Args>
    void ListenOnce(Signal<Args...>& signal, Listener listener) {
        KeepConnection(signal.ConnectOnce(OwnerOf(listener), listener));
    }

    /// Dispatches `signal` whenever `source` fires.
    template <class Source, class... Args>
    void Forward(Source& source, Signal<Args...>& signal) {
        Listen(source, [&signal](const Args&... args) { signal.Dispatch(args...); });
    }

    virtual void KeepConnection(Connection connection) {
        const bool isFull = _connections.size() == _connections.capacity();
        if (isFull) std::erase_if(_connections, [](const Connection& each) { return !each.IsConnected(); });
        _connections.push_back(std::move(connection));
    }

private:
    template <class Method, class Derived>
    Derived* OwnerOf(Method Derived::*) {
        return static_cast<Derived*>(this);
    }
    template <class Callable>
    Owner* OwnerOf(const Callable&) {
        return this;
    }

    std::vector<Connection> _connections;
};

}  // namespace fb
