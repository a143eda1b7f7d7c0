/*
 * Files bindings by type and name, and makes or reuses the object behind each. FindInstance
 * returns the shared object if Find leads to one, and otherwise has Create build and inject a new
 * one; injection asks this same binder for bound members, so requests nest. Addresses not bound
 * here are looked up in the cross-context binder. Local injectable singletons are also listed as
 * they are made, and UnbindAll walks that list backwards.
 */
#include "framework/kernel/injection_binder.h"

#include <fmt/format.h>

#include <algorithm>
#include <ranges>

#include "framework/kernel/errors.h"

namespace fb {
namespace {

// The result shares ownership of the whole object but points at its address as the requested type,
// which can differ under multiple inheritance. With keys {A, B}, a request for B gives index 1 and
// so asKey[1]. The type must be one of the keys.
std::shared_ptr<void> ViewAs(TypeKey type, const InjectionBinding& binding,
                             const InjectionBinding::Instance& instance) {
    const auto index = std::ranges::find(binding.keys, type) - binding.keys.begin();
    return {instance.object, instance.asKey[static_cast<std::size_t>(index)]};
}

}  // namespace

InjectionBinder::InjectionBinder() = default;

InjectionBinder::~InjectionBinder() = default;

const InjectionBinding* InjectionBinder::GetBinding(TypeKey type, BindingKey name) const {
    const auto* binding = Find({type, name});
    return binding ? binding->get() : nullptr;
}

std::shared_ptr<void> InjectionBinder::GetInstance(TypeKey type, BindingKey name) {
    if (auto instance = FindInstance(type, name)) return instance;
    throw InjectionException(InjectionExceptionType::MISSING_BINDING,
                             fmt::format("There is no binding of type {}", type->fullName));
}

std::shared_ptr<void> InjectionBinder::FindInstance(TypeKey type, BindingKey name) {
    const auto* found = Find({type, name});
    if (!found) return nullptr;
    if ((*found)->shared.object) return ViewAs(type, **found, (*found)->shared);

    const std::shared_ptr<InjectionBinding> binding = *found;  // A post-construction hook may change the bindings.
    const InjectionBinding::Instance instance = Create(*binding, type);
    if (binding->isSingleton) {
        // Kept only after Create has succeeded, so a singleton whose injection throws is made
        // afresh on the next request.
        binding->shared = instance;
        // Cross-context singletons outlive this context, so UnbindAll must not find them here.
        if (instance.injectable && !binding->isCrossContext) _singletons.push_back(instance);
    }
    return ViewAs(type, *binding, instance);
}

InjectionBinding::Instance InjectionBinder::Create(InjectionBinding& binding, TypeKey type) {
    if (!binding.create) {
        throw InjectionException(InjectionExceptionType::NO_VALUE,
                                 fmt::format("{} is bound to neither a type nor a value", type->fullName));
    }
    if (binding.isBeingCreated) {
        throw InjectionException(InjectionExceptionType::CIRCULAR_DEPENDENCY,
                                 fmt::format("{} depends on itself", type->fullName));
    }
    InjectionBinding::Instance instance = binding.create();
    // While the members are injected, a request that leads back to this binding throws instead of
    // recursing without end. The mark is cleared on failure too, so that creation can be tried
    // again.
    binding.isBeingCreated = true;
    try {
        if (instance.injectable) injector.Inject(*instance.injectable);
    } catch (...) {
        binding.isBeingCreated = false;
        throw;
    }
    binding.isBeingCreated = false;
    return instance;
}

void InjectionBinder::Unbind(TypeKey type, BindingKey name) {
    if (_bindings.erase({type, name}) == 0 && crossContextBinder) crossContextBinder->Unbind(type, name);
}

void InjectionBinder::UnbindAll() {
    // Both containers are emptied before any hook runs, so Deconstruct finds none of the old
    // bindings here, while the locals keep the objects alive.
    const auto bindings = std::exchange(_bindings, {});
    const auto singletons = std::exchange(_singletons, {});
    for (const auto& singleton : singletons | std::views::reverse) Injector::Deconstruct(*singleton.injectable);
}

void InjectionBinder::Store(const std::shared_ptr<InjectionBinding>& binding) {
    InjectionBinder& home = binding->isCrossContext && crossContextBinder ? *crossContextBinder : *this;
    // All keys are checked before one is written, so a conflict on the second key leaves the first
    // unfiled too.
    for (const TypeKey type : binding->keys) {
        const auto existing = home._bindings.find({type, binding->name});
        if (existing == home._bindings.end() || existing->second->isWeak) continue;
        throw BinderException(BinderExceptionType::CONFLICT_IN_BINDER,
                              fmt::format("{} is bound twice", type->fullName));
    }
    for (const TypeKey type : binding->keys) home._bindings[{type, binding->name}] = binding;
}

void InjectionBinder::MoveToCrossContext(const std::shared_ptr<InjectionBinding>& binding) {
    // The old entries must go first: without a cross-context binder, Store files here again and
    // would take them for a conflict.
    for (const TypeKey type : binding->keys) _bindings.erase({type, binding->name});
    binding->isCrossContext = true;
    Store(binding);
}

std::shared_ptr<InjectionBinding> InjectionBinder::Add(std::initializer_list<TypeKey> keys, BindingKey name) {
    auto binding = std::make_shared<InjectionBinding>();
    binding->keys = keys;
    binding->name = name;
    Store(binding);
    return binding;
}

const std::shared_ptr<InjectionBinding>* InjectionBinder::Find(const Address& address) const {
    if (const auto own = _bindings.find(address); own != _bindings.end()) return &own->second;
    return crossContextBinder ? crossContextBinder->Find(address) : nullptr;
}

std::size_t InjectionBinder::AddressHash::operator()(const Address& address) const {
    return std::hash<TypeKey>()(address.type) + BindingKey::Hash()(address.name);
}

}  // namespace fb
