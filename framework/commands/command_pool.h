#pragma once

#include <concepts>
#include <memory>
#include <span>
#include <typeinfo>
#include <unordered_set>
#include <vector>

#include "framework/kernel/injection_binder.h"

namespace fb {

/// What can be restored, retained and released as a command can: every command, and a pool of them.
template <class T>
concept IMVCPoolableCommand = requires(T& poolable, const AnyValues& sequenceData) {
    poolable.Restore();
    poolable.Retain();
    poolable.Release(sequenceData);
    { poolable.IsRetained() } -> std::same_as<bool>;
};

/// An instance that wants to be reset when it goes back to its `MVCPool`. Commands are not: they stay injected.
class IRestorable {
public:
    virtual ~IRestorable() = default;

    virtual void Restore() = 0;
};

enum class BindingConstraintType { ONE = 0, MANY = 1, POOL = 2 };
/// What a fixed-size pool does when all its instances are in use.
enum class PoolOverflowBehavior { EXCEPTION = 0, WARNING = 1, IGNORE = 2 };
/// How an unlimited pool grows then.
enum class PoolInflationType { INCREMENT = 0, DOUBLE = 1 };

/// The exact class of a pool's instances.
struct PoolType {
    template <std::derived_from<Injectable> T>
    static PoolType Of() {
        return {kTypeKey<T>, &typeid(T), [](void* object) -> Injectable* { return static_cast<T*>(object); }};
    }

    TypeKey key;
    const std::type_info* info;
    Injectable* (*asInjectable)(void* object);
};

/// Reusable instances of one class. The one returned last is handed out first. Faults throw a `PoolException`.
class MVCPool : public Injectable {
public:
    using Instance = std::shared_ptr<Injectable>;

    explicit MVCPool(PoolType type) : poolType(type) {}

    /// Grows if need be. Null when a fixed-size pool overflows and is not to throw.
    Instance GetInstance();
    Instance value() { return GetInstance(); }
    /// An instance that is not in use is ignored.
    void ReturnInstance(const Instance& value);
    /// Forgets all instances, also those in use.
    void Clean();

    MVCPool& Add(const Instance& value);
    MVCPool& Add(std::span<const Instance> values);
    /// Instances are interchangeable: unless `value` is in use, any available one goes.
    MVCPool& Remove(const Instance& value);
    MVCPool& Remove(std::span<const Instance> values);

    int available() const { return static_cast<int>(_instancesAvailable.size()); }
    /// Those available and those in use.
    int instanceCount() const { return _instanceCount; }

    /// Cleans the pool and lifts its limit.
    void Restore();
    void Retain() { _retain = true; }
    void Release(const AnyValues& /*sequenceData*/ = {}) { _retain = false; }
    bool IsRetained() const { return _retain; }

    /// Asked for `poolType`, which therefore has to be bound to itself.
    Inject<IInstanceProvider> instanceProvider{this};
    bool uniqueValues = true;
    BindingConstraintType constraint = BindingConstraintType::POOL;
    PoolType poolType;
    /// 0 for no limit.
    int size = 0;
    PoolOverflowBehavior overflowBehavior = PoolOverflowBehavior::EXCEPTION;
    PoolInflationType inflationType = PoolInflationType::DOUBLE;

private:
    /// How many instances to make now that none is available.
    int Shortfall() const;
    void removeInstance(const Instance& value);
    bool Fits(const Instance& value) const { return value && typeid(*value) == *poolType.info; }

    std::vector<Instance> _instancesAvailable;
    std::unordered_set<Instance> _instancesInUse;
    int _instanceCount = 0;
    bool _retain = false;
};

}  // namespace fb
