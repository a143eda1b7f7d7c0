/*
 * Turns class annotations into bindings of one context. A scan walks the annotated types of
 * `Assembly` once for each requested prefix, binds mediation as it goes, and collects defaults and
 * implementations as records that are bound only after the walk. An annotation that its class does
 * not fulfil throws during the walk, before a collected record is bound. Injection has to come
 * first, since it supplies both the binders and `Assembly`.
 */
#include "framework/context/implicit_binder.h"

#include <fmt/core.h>

#include "framework/kernel/errors.h"

namespace fb {
namespace {

// Template arguments are cut off first, so that a `::` inside them is not taken for the type's
// own: `fb::Pool<fb::audio::Clip>` becomes `fb::Pool`, whose namespace is `fb`. A type outside any
// namespace never matches, not even an empty prefix.
bool IsInNamespace(TypeKey type, std::string_view prefix) {
    const std::string_view name = type->fullName.substr(0, type->fullName.find('<'));
    const auto end = name.rfind("::");
    return end != name.npos && name.substr(0, end).starts_with(prefix);
}

// An empty `bind` marks a default type that does not implement the interface. The result refers
// into the row and is not a copy.
const ImplicitBindingVO& DefaultOf(const AnnotatedType& row) {
    if (row.implementedBy->bind) return *row.implementedBy;
    throw InjectionException(InjectionExceptionType::DEFAULT_TYPE_DOES_NOT_IMPLEMENT_INTERFACE,
                             fmt::format("Default Type: {} does not implement annotated interface {}",
                                         row.implementedBy->ToType->SimpleName(), row.type->SimpleName()));
}

ImplicitBindingVO ImplementationOf(const AnnotatedType& row) {
    ImplicitBindingVO record{{}, row.type, false, {}, row.bindImplementations};
    for (const AnnotatedType::Implementation& annotation : row.implements) {
        if (!annotation.isImplemented) {
            throw InjectionException(InjectionExceptionType::TYPE_DOES_NOT_IMPLEMENT_DEFAULT_INTERFACE,
                                     fmt::format("Annotated type {} does not implement Default Interface {}",
                                                 row.type->SimpleName(), annotation.defaultInterface->SimpleName()));
        }
        if (!annotation.defaultInterface && annotation.name.AsType()) {
            fmt::print(
                "You have bound a type: {} as the name of this implements binding. Did you mean to use the "
                "(Type, InjectionBindingScope) signature instead of the (InjectionBindingScope, object) signature?\n",
                row.type->SimpleName());
        }
        // Without a default interface the type is filed under itself.
        record.BindTypes.push_back(annotation.defaultInterface ? annotation.defaultInterface : row.type);
        // One cross-context annotation makes the whole record cross-context, with all its keys.
        if (annotation.scope == InjectionBindingScope::CROSS_CONTEXT) record.IsCrossContext = true;
        // The record has a single name for all its keys: the first one that is not none. With the
        // names none, "a" and "b" it is "a".
        if (record.Name.IsNone()) record.Name = annotation.name;
    }
    return record;
}

}  // namespace

const AnnotatedAssembly& AnnotatedAssembly::Framework() {
    static const AnnotatedAssembly assembly;
    return assembly;
}

void MVCImplicitBinder::PostConstruct() { Assembly = &AnnotatedAssembly::Framework(); }

void MVCImplicitBinder::ScanForAnnotatedClasses(const std::vector<std::string>& namespaces) {
    if (!Assembly) {
        throw InjectionException(InjectionExceptionType::UNINITIALIZED_ASSEMBLY,
                                 "Assembly was not initialized yet for Implicit Bindings!");
    }
    std::vector<ImplicitBindingVO> defaults, implementations;
    for (const std::string& prefix : namespaces) {
        for (const AnnotatedType& row : Assembly->types) {
            if (!IsInNamespace(row.type, prefix)) continue;
            if (row.implementedBy) defaults.push_back(DefaultOf(row));
            if (!row.implements.empty()) implementations.push_back(ImplementationOf(row));
            BindMediation(row);
        }
    }
    for (const ImplicitBindingVO& record : defaults) Bind(record);
    for (const ImplicitBindingVO& record : implementations) Bind(record);
}

void MVCImplicitBinder::Bind(const ImplicitBindingVO& record) {
    for (const TypeKey key : record.BindTypes) {
        // The keys are bound together, so a strong binding under one of them drops the whole
        // record: if `IA` is bound by hand, a record for `IA` and `IB` leaves `IB` unbound too. A
        // weak binding does not stop it.
        const InjectionBinding* existing = _injectionBinder->GetBinding(key, record.Name);
        if (existing && !existing->isWeak) return;
    }
    record.bind(*_injectionBinder, record);
}

void MVCImplicitBinder::BindMediation(const AnnotatedType& row) {
    const auto& mediation = row.mediatedBy ? row.mediatedBy : row.mediates;
    if (!mediation) return;
    // An empty outer value means that there is no annotation, while an empty inner one means an
    // annotation that names a null type.
    if (!*mediation) {
        const std::string_view name = row.type->SimpleName();
        throw MediationException(
            MediationExceptionType::IMPLICIT_BINDING_TYPE_IS_NULL,
            row.mediatedBy ? fmt::format("Cannot implicitly bind view of type: {} due to null MediatorType", name)
                           : fmt::format("Cannot implicitly bind Mediator of type: {} due to null ViewType", name));
    }
    // Without a mediation binder the annotation has still been checked above, but nothing is
    // bound.
    if (_mediationBinder) (*mediation)(*_mediationBinder);
}

}  // namespace fb
