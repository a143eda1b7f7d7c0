/*
 * Chains injectable members to their owner and reports use of an empty one.
 */
#include "framework/kernel/injection.h"

#include <fmt/format.h>

#include "framework/kernel/errors.h"

namespace fb {

InjectionSlot::InjectionSlot(Injectable* owner, Source source, TypeKey type, BindingKey name)
    : _source(source), _type(type), _name(name) {
    *owner->_endOfSlots = this;
    // The end moves from the owner's `_firstSlot` to the newest slot's `_next`, which keeps the
    // order of declaration.
    owner->_endOfSlots = &_next;
}

InjectionSlot::~InjectionSlot() = default;

void* InjectionSlot::ThrowNotInjected() const {
    throw InjectionException(InjectionExceptionType::NOT_INJECTED,
                             fmt::format("A member of type {} was used before it was injected", _type->fullName));
}

}  // namespace fb
