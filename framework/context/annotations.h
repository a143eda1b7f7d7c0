#pragma once

#include <deque>
#include <optional>
#include <type_traits>
#include <vector>

#include "framework/kernel/injection_binder.h"
#include "framework/views/mediation_binder.h"

// Classes that ask to be bound without being named by a context are listed in an assembly, with their annotations:
//
//     assembly.Add<audio::IMixer>().With(ImplementedBy<audio::NullMixer>{});
//     assembly.Add<audio::Mixer>().With(Implements<audio::IMixer>{InjectionBindingScope::CROSS_CONTEXT},
//     Implements<>{}); assembly.Add<audio::VolumeView>().With(MediatedBy<audio::VolumeMediator>{});
//
// A subclass that is to share its base's annotations repeats them. Faults in the table are reported by the scan.

namespace fb {

enum class InjectionBindingScope { SINGLE_CONTEXT = 0, CROSS_CONTEXT = 1 };

/// On a class: it is the singleton of `DefaultInterface`, or without one, of itself.
template <class DefaultInterface = void>
struct Implements {
    InjectionBindingScope scope = InjectionBindingScope::SINGLE_CONTEXT;
    BindingKey name = {};
};

/// On an interface: its singleton is a `DefaultType`, unless some class `Implements` it.
template <class DefaultType>
struct ImplementedBy {
    InjectionBindingScope scope = InjectionBindingScope::SINGLE_CONTEXT;
};

/// On a view.
template <class MediatorType>
struct MediatedBy {};

/// On a mediator.
template <class ViewType>
struct Mediates {};

/// One binding that annotations ask for.
struct ImplicitBindingVO {
    /// The first is the main key.
    std::vector<TypeKey> BindTypes;
    TypeKey ToType = nullptr;
    bool IsCrossContext = false;
    BindingKey Name;
    /// Makes the binding. Null when `ToType` is not all of `BindTypes`.
    void (*bind)(InjectionBinder& binder, const ImplicitBindingVO& record) = nullptr;
};

/// One row of an assembly.
struct AnnotatedType {
    struct Implementation {
        /// Null for the class itself.
        TypeKey defaultInterface;
        bool isImplemented;
        InjectionBindingScope scope;
        BindingKey name;
    };
    /// Null when the annotation names no type.
    using Mediation = void (*)(IMVCMediationBinder& binder);

    TypeKey type = nullptr;
    std::optional<ImplicitBindingVO> implementedBy;
    std::vector<Implementation> implements;
    decltype(ImplicitBindingVO::bind) bindImplementations = nullptr;
    std::optional<Mediation> mediatedBy;
    std::optional<Mediation> mediates;
};

/// Annotates the row of `T`. All its `Implements` go in one call; of the other kinds the first counts.
template <class T>
class Annotator {
public:
    explicit Annotator(AnnotatedType& row) : _row(row) {}

    template <class... Interfaces>
    Annotator& With(Implements<Interfaces>... annotations) {
        _row.implements = {{std::is_void_v<Interfaces> ? nullptr : kTypeKey<KeyFor<Interfaces>>,
                            std::is_base_of_v<KeyFor<Interfaces>, T>, annotations.scope, annotations.name}...};
        _row.bindImplementations = BindingOf<T, KeyFor<Interfaces>...>();
        return *this;
    }

    template <class DefaultType>
    Annotator& With(ImplementedBy<DefaultType> annotation) {
        const bool isCrossContext = annotation.scope == InjectionBindingScope::CROSS_CONTEXT;
        if (!_row.implementedBy)
            _row.implementedBy = ImplicitBindingVO{
                {kTypeKey<T>}, kTypeKey<DefaultType>, isCrossContext, {}, BindingOf<DefaultType, T>()};
        return *this;
    }

    template <class MediatorType>
    Annotator& With(MediatedBy<MediatorType>) {
        if (!_row.mediatedBy) _row.mediatedBy.emplace(MediationOf<T, MediatorType>());
        return *this;
    }

    template <class ViewType>
    Annotator& With(Mediates<ViewType>) {
        if (!_row.mediates) _row.mediates.emplace(MediationOf<ViewType, T>());
        return *this;
    }

private:
    template <class Interface>
    using KeyFor = std::conditional_t<std::is_void_v<Interface>, T, Interface>;

    template <class Concrete, class... Keys>
    static decltype(ImplicitBindingVO::bind) BindingOf() {
        if constexpr ((std::is_base_of_v<Keys, Concrete> && ...)) {
            return [](InjectionBinder& binder, const ImplicitBindingVO& record) {
                auto binding = binder.Bind<Keys...>(record.Name);
                binding.Weak().template To<Concrete>().ToSingleton();
                if (record.IsCrossContext) binding.CrossContext();
            };
        } else {
            return nullptr;
        }
    }

    template <class View, class MediatorType>
    static AnnotatedType::Mediation MediationOf() {
        if constexpr (std::is_void_v<View> || std::is_void_v<MediatorType>)
            return nullptr;
        else
            return [](IMVCMediationBinder& binder) { binder.Bind<View>().template To<MediatorType>(); };
    }

    AnnotatedType& _row;
};

/// The annotated classes of one program or library, in the order in which a scan takes them.
struct AnnotatedAssembly {
    /// The framework's own, which has no such class.
    static const AnnotatedAssembly& Framework();

    template <class T>
    Annotator<T> Add() {
        types.emplace_back().type = kTypeKey<T>;
        return Annotator<T>(types.back());
    }

    std::deque<AnnotatedType> types;
};

}  // namespace fb
