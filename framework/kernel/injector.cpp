/*
 * Walks the linked slots of an injectable and stores in each the object that Resolve finds, either
 * in the payload or through the binder. PostConstruct runs only once all slots are filled, so it
 * can rely on them.
 */
#include "framework/kernel/injector.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/type_name.h"
#include "framework/kernel/errors.h"
#include "framework/kernel/injection_binder.h"

namespace fb {

void Injector::Inject(Injectable& target, std::span<const AnyValue> payload) const {
    FillMembers(target, payload);
    target.PostConstruct();
}

void Injector::FillMembers(Injectable& target, std::span<const AnyValue> payload) const {
    for (InjectionSlot* slot = target._firstSlot; slot; slot = slot->_next) {
        slot->_value = Resolve(*slot, payload);
        // For a payload slot this tests the storage, not the value in it, so a null handle in the
        // payload still counts as found.
        if (slot->_value) continue;

        const char* missing = slot->_source == InjectionSlot::Source::Payload ? "payload" : "binding";
        const std::string name = slot->_name.IsNone() ? "" : " named " + slot->_name.ToString();
        throw InjectionException(InjectionExceptionType::MISSING_BINDING,
                                 fmt::format("Cannot inject {}: there is no {} of type {}{}", TypeName(typeid(target)),
                                             missing, slot->_type->fullName, name));
    }
}

void Injector::Uninject(Injectable& target) {
    for (InjectionSlot* slot = target._firstSlot; slot; slot = slot->_next) slot->_value.reset();
}

void Injector::Deconstruct(Injectable& target) { target.Deconstruct(); }

std::shared_ptr<void> Injector::Resolve(const InjectionSlot& slot, std::span<const AnyValue> payload) const {
    if (slot._source == InjectionSlot::Source::Payload) {
        // Matches by exact type and takes the first hit: with payload (3, 5), two int slots both
        // get 3.
        const auto value = std::ranges::find(payload, slot._type, &AnyValue::Type);
        return value == payload.end() ? nullptr : std::const_pointer_cast<void>(value->Storage());
    }
    return _binder.FindInstance(slot._type, slot._name);
}

}  // namespace fb
