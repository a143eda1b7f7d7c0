/*
 * Hands out shared instances of one exact class and takes them back, moving them between a stack
 * of available ones and a set of those in use. When the stack is empty, `Shortfall` decides how
 * many to make, and these enter through `Add` like any that a caller supplies. `_instanceCount`
 * covers both groups and steers the growth, so whatever adds or drops an instance has to adjust
 * it.
 */
#include "framework/commands/command_pool.h"

#include <fmt/core.h>

#include "engine/core/type_name.h"
#include "framework/commands/command.h"
#include "framework/kernel/errors.h"

namespace fb {
namespace {

static_assert(IMVCPoolableCommand<MVCPool> && IMVCPoolableCommand<IMVCCommand>);

std::string TypeNameOf(const MVCPool::Instance& value) { return value ? TypeName(typeid(*value)) : "null"; }

}  // namespace

MVCPool::Instance MVCPool::GetInstance() {
    if (_instancesAvailable.empty()) {
        // The limit is checked before the provider, so an overflow throws or gives null even when
        // no provider is set.
        const int count = Shortfall();
        if (count == 0) return nullptr;
        if (!instanceProvider) {
            throw PoolException(PoolExceptionType::NO_INSTANCE_PROVIDER,
                                fmt::format("A Pool of type: {} has no instance provider.", TypeName(*poolType.info)));
        }
        for (int i = 0; i < count; ++i) {
            const std::shared_ptr<void> made = instanceProvider->GetInstance(poolType.key);
            // The provider's pointer is untyped, so `asInjectable` casts it by way of the pool's
            // class. The new pointer shares ownership with `made`.
            Add(Instance(made, poolType.asInjectable(made.get())));
        }
    }
    Instance instance = std::move(_instancesAvailable.back());
    _instancesAvailable.pop_back();
    _instancesInUse.insert(instance);
    return instance;
}

int MVCPool::Shortfall() const {
    // DOUBLE adds as many as there are, so the total goes 1, 2, 4, 8; INCREMENT adds one each
    // time.
    if (size <= 0) return _instanceCount == 0 || inflationType == PoolInflationType::INCREMENT ? 1 : _instanceCount;
    // A limited pool is filled in one go: with `size` 5 the first request makes five, and a sixth
    // without a return overflows.
    if (_instanceCount == 0) return size;

    const std::string overflow = "A pool has overflowed its limit.\n\t\tPool type: " + TypeName(*poolType.info);
    if (overflowBehavior == PoolOverflowBehavior::EXCEPTION)
        throw PoolException(PoolExceptionType::POOL_OVERFLOW, overflow);
    if (overflowBehavior == PoolOverflowBehavior::WARNING) fmt::print("WARNING: {}\n", overflow);
    return 0;
}

void MVCPool::ReturnInstance(const Instance& value) {
    // This also catches a second return of the same instance, which would otherwise be available
    // twice and reach two users.
    if (!_instancesInUse.contains(value)) return;
    if (auto* restorable = dynamic_cast<IRestorable*>(value.get())) restorable->Restore();
    _instancesInUse.erase(value);
    _instancesAvailable.push_back(value);
}

void MVCPool::Clean() {
    _instancesAvailable.clear();
    _instancesInUse.clear();
    _instanceCount = 0;
}

void MVCPool::Restore() {
    Clean();
    size = 0;
}

MVCPool& MVCPool::Add(const Instance& value) {
    // Null and instances of a derived class are refused too, since `Fits` compares the exact
    // dynamic type.
    if (!Fits(value)) {
        throw PoolException(PoolExceptionType::TYPE_MISMATCH,
                            fmt::format("Pool Type mismatch. Pools must consist of a common concrete type.\n\t\tPool "
                                        "type: {}\n\t\tMismatch type: {}",
                                        TypeName(*poolType.info), TypeNameOf(value)));
    }
    ++_instanceCount;
    _instancesAvailable.push_back(value);
    return *this;
}

MVCPool& MVCPool::Add(std::span<const Instance> values) {
    for (const Instance& value : values) Add(value);
    return *this;
}

MVCPool& MVCPool::Remove(const Instance& value) {
    removeInstance(value);
    return *this;
}

MVCPool& MVCPool::Remove(std::span<const Instance> values) {
    for (const Instance& value : values) Remove(value);
    return *this;
}

void MVCPool::removeInstance(const Instance& value) {
    if (!Fits(value)) {
        throw PoolException(PoolExceptionType::TYPE_MISMATCH,
                            fmt::format("Attempt to remove a instance from a pool that is of the wrong Type:\n\t\tPool "
                                        "type: {}\n\t\tInstance type: {}",
                                        TypeName(*poolType.info), TypeNameOf(value)));
    }
    if (_instancesInUse.erase(value) == 0) {
        // Nothing was removed in this case, so the count must stay as it is.
        if (_instancesAvailable.empty()) return;
        _instancesAvailable.pop_back();
    }
    --_instanceCount;
}

}  // namespace fb
