/*
 * Builds a shared injectable in a raw buffer of the size its class record gives, and lets it keep
 * itself alive.
 */
#include "framework/kernel/shared_injectable.h"

namespace fb {

std::shared_ptr<void> SharedInjectable::KeepAlive() { return weak_from_this().lock(); }

std::shared_ptr<SharedInjectable> InjectableClass::CreateShared() const {
    auto memory = std::make_unique_for_overwrite<std::byte[]>(size);
    SharedInjectable* object = constructAt(memory.get());
    return {object, [memory = std::move(memory)](SharedInjectable* doomed) mutable {
                // The object lives inside the buffer, so it must be destroyed before the memory is
                // released.
                std::destroy_at(doomed);
                memory.reset();
            }};
}

}  // namespace fb
