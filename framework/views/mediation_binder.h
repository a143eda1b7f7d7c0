#pragma once

#include <memory>
#include <typeinfo>
#include <vector>

#include "engine/scene/scene_object.h"
#include "framework/views/mediator.h"
#include "framework/views/view.h"

namespace fb {

/// The mediators of one view type: `mediationBinder->Bind<PlayerView>().To<PlayerMediator>()`.
struct MediationBinding {
    /// One of the two ways to make it is set.
    struct MediatorType {
        const std::type_info* type;
        Component* (*addTo)(SceneObject& object);
        const InjectableClass* lite;
    };

    /// A `Mediator`, a `MediatorLite`, or any other component, which is added and injected but gets no mediator hooks.
    template <class T>
    MediationBinding& To() {
        if constexpr (std::is_base_of_v<MediatorLite, T>) {
            mediators.push_back({&typeid(T), nullptr, &kInjectableClass<T>});
        } else {
            static_assert(std::is_base_of_v<Component, T>, "A mediator is a component or a MediatorLite");
            mediators.push_back({&typeid(T), [](SceneObject& object) -> Component* { return object.Add<T>(); }});
        }
        return *this;
    }

    /// The mediators get the view as this base or interface of it.
    template <class T>
    MediationBinding& ToAbstraction() {
        asPayload = [](MVCView& view) { return AnyValue(Handle<T>(&dynamic_cast<T&>(view))); };
        return *this;
    }

    std::vector<MediatorType> mediators;
    AnyValue (*asPayload)(MVCView& view) = nullptr;
};

enum class MediationEvent { AWAKE = 0, DESTROYED = 1, ENABLED = 2, DISABLED = 3 };

/// Gives the views of one context their mediators.
class IMVCMediationBinder {
public:
    virtual ~IMVCMediationBinder() = default;

    /// For exactly this type: a derived view needs a binding of its own.
    template <class View>
    MediationBinding& Bind() {
        static_assert(std::is_base_of_v<MVCView, View>);
        return GetRawBinding(typeid(View)).ToAbstraction<View>();
    }
    template <class View>
    MediationBinding& BindView() {
        return Bind<View>();
    }

    virtual void Trigger(MediationEvent event, MVCView& view) = 0;
    /// Injects the root component of `root`.
    virtual void ActivateRoot(SceneObject* root) = 0;

protected:
    /// The view type's binding, which is made if there is none yet.
    virtual MediationBinding& GetRawBinding(const std::type_info& viewType) = 0;
};

}  // namespace fb
