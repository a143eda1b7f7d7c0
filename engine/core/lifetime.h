#pragma once

#include <cstdint>
#include <memory>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace fb {

/// Names one life of one `Owner`. It stays safe to ask long after the owner is gone.
class LifeId {
public:
    bool IsAlive() const { return _generation != 0 && _generations[_slot] == _generation; }
    bool operator==(const LifeId&) const = default;

private:
    friend class Owner;

    static inline std::vector<uint32_t> _generations;
    static inline std::vector<uint32_t> _freeSlots;

    uint32_t _slot = 0;
    uint32_t _generation = 0;
};

/// Something that handles can point at and that can own listeners, routines, tweens and delayed calls. When its life
/// ends its handles test as null and all that it owns is dropped, so a callback may capture the owner's `this`.
class Owner {
public:
    Owner();
    virtual ~Owner();
    Owner(const Owner&) = delete;
    Owner& operator=(const Owner&) = delete;

    LifeId Life() const { return _life; }

    /// An owner that lives by reference count (a command) returns a share of itself, and its pending work then keeps
    /// it alive. Listeners hold that share only while they run.
    virtual std::shared_ptr<void> KeepAlive() { return nullptr; }

protected:
    /// Ends the life ahead of the destructor.
    void EndLife();

private:
    LifeId _life;
};

/// What a piece of pending work holds of its owner. Making one never allocates.
class OwnerGrip {
public:
    OwnerGrip() = default;
    explicit OwnerGrip(Owner* owner) : _life(owner->Life()), _share(owner->KeepAlive()) {}

    bool IsAlive() const { return _life.IsAlive(); }

private:
    LifeId _life;
    std::shared_ptr<void> _share;
};

[[noreturn]] void ThrowNullHandle(const std::type_info& pointerType);

/// A pointer that tests as null once its target is destroyed, and throws when followed then. Keep one wherever a scene
/// object or component is remembered beyond the current call; plain pointers are for arguments and locals.
/// `T` may be an interface of the target, and needs to be complete only where a handle is made from a pointer.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* target) : _target(target) {
        if (!target) return;
        if constexpr (std::is_convertible_v<T*, const Owner*>)
            _life = static_cast<const Owner*>(target)->Life();
        else
            _life = dynamic_cast<const Owner&>(*target).Life();
    }
    template <class Derived>
    requires(!std::is_same_v<Derived, T> && std::is_convertible_v<Derived*, T*>) Handle(const Handle<Derived>& other)
        : _target(other.Get()), _life(other.Life()) {}

    T* Get() const { return _life.IsAlive() ? _target : nullptr; }
    operator T*() const { return Get(); }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!_life.IsAlive()) ThrowNullHandle(typeid(T*));
        return _target;
    }

    /// The target as another of its types, or null.
    template <class Other>
    Other* As() const {
        return dynamic_cast<Other*>(Get());
    }
    LifeId Life() const { return _life; }

private:
    T* _target = nullptr;
    LifeId _life;
};

}  // namespace fb
