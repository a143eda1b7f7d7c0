#pragma once

#include <cstddef>
#include <memory>

#include "framework/kernel/injection.h"

namespace fb {

/// An injected object that lives by reference count: a command, a function, a process or a lite mediator. The routines,
/// tweens and delayed calls that it owns keep it alive.
class SharedInjectable : public Owner, public Injectable, public std::enable_shared_from_this<SharedInjectable> {
public:
    std::shared_ptr<void> KeepAlive() override;
};

/// How to make one class of `SharedInjectable`. It does what `make_shared` does at a seventh of the compile time, which
/// counts in a file that binds 150 commands.
struct InjectableClass {
    TypeKey type;
    std::size_t size;
    SharedInjectable* (*constructAt)(void* memory);

    /// Not injected yet. `Base` is any base of the class.
    template <class Base = SharedInjectable>
    std::shared_ptr<Base> Create() const {
        return std::static_pointer_cast<Base>(CreateShared());
    }

private:
    std::shared_ptr<SharedInjectable> CreateShared() const;
};

namespace detail {

template <class T>
SharedInjectable* ConstructAt(void* memory) {
    static_assert(alignof(T) <= alignof(std::max_align_t));
    return std::construct_at(static_cast<T*>(memory));
}

}  // namespace detail

template <class T>
inline constexpr InjectableClass kInjectableClass{kTypeKey<T>, sizeof(T), &detail::ConstructAt<T>};

}  // namespace fb
