#pragma once

#include <memory>
#include <span>

#include "framework/kernel/injection.h"

namespace fb {

class InjectionBinder;

/// Fills the members of an `Injectable`: `Inject` ones from a binder, `Payload` ones from the values given for that one
/// call, which are never written into the binder.
class Injector {
public:
    explicit Injector(InjectionBinder& binder) : _binder(binder) {}

    /// Fills the members, then calls `PostConstruct`. A member that cannot be filled throws an `InjectionException`.
    void Inject(Injectable& target, std::span<const AnyValue> payload = {}) const;
    /// The same without `PostConstruct`.
    void FillMembers(Injectable& target, std::span<const AnyValue> payload = {}) const;
    /// Points one member at something other than what is bound.
    template <class T>
    static void Replace(fb::Inject<T>& member, std::type_identity_t<std::shared_ptr<T>> value) {
        member._value = std::move(value);
    }
    static void Uninject(Injectable& target);
    static void Deconstruct(Injectable& target);

private:
    std::shared_ptr<void> Resolve(const InjectionSlot& slot, std::span<const AnyValue> payload) const;

    InjectionBinder& _binder;
};

}  // namespace fb
