#pragma once

#include <typeinfo>

namespace fb {

[[noreturn]] void ThrowNoService(const std::type_info& type);

/// Base of a system of which the running `Engine` owns exactly one. It can be reached for as long as it exists, and
/// keeps no state beyond that, so that one process can boot the game any number of times.
template <class T>
class Service {
public:
    static T& Get() {
        if (!_current) ThrowNoService(typeid(T));
        return static_cast<T&>(*_current);
    }
    static bool Exists() { return _current != nullptr; }

protected:
    Service() { _current = this; }
    ~Service() {
        if (_current == this) _current = nullptr;
    }
    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;

private:
    static inline Service* _current = nullptr;
};

}  // namespace fb
