/*
 * Turns a view's four events into work on the mediators bound to its exact runtime type. Trigger
 * finds the binding, then either maps the view or runs one step for each bound mediator type. The
 * base class fixes the order of creation, injection and registration, while the derived class
 * decides where a mediator is kept and how it is found again.
 */
#include "framework/views/mvc_mediation_binder.h"

#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "framework/context/context_root.h"
#include "framework/kernel/errors.h"

namespace fb {

void AbstractMVCMediationBinder::Trigger(MediationEvent event, MVCView& view) {
    const auto found = _bindings.find(typeid(view));
    if (found == _bindings.end()) {
        return Log::Error("Hello there, you are trying to bind {} ({}) without a mediation. This is not allowed.",
                          view.Object()->Name(), TypeName(typeid(view)));
    }
    using Self = AbstractMVCMediationBinder;
    switch (event) {
        case MediationEvent::AWAKE: return MapView(view, found->second);
        case MediationEvent::DESTROYED: return TriggerInBindings(view, found->second, &Self::DestroyMediator);
        case MediationEvent::ENABLED: return TriggerInBindings(view, found->second, &Self::EnableMediator);
        case MediationEvent::DISABLED: return TriggerInBindings(view, found->second, &Self::DisableMediator);
    }
}

void AbstractMVCMediationBinder::ActivateRoot(SceneObject* root) {
    if (!root) return Log::Error("Context Root either invalid or given null.Context Root cannot be null!");
    if (IMVCRoot* component = root->Get<IMVCRoot>()) _injectionBinder->injector.Inject(*component);
}

void AbstractMVCMediationBinder::MapView(MVCView& view, const MediationBinding& binding) {
    for (const MediatorType& type : binding.mediators) {
        if (*type.type == typeid(view)) {
            throw MediationException(
                MediationExceptionType::MEDIATOR_VIEW_STACK_OVERFLOW,
                TypeName(typeid(view)) + "mapped to itself. The result would be a stack overflow.");
        }
        ApplyMediationToView(binding, view, type);
    }
}

void AbstractMVCMediationBinder::ApplyMediationToView(const MediationBinding& binding, MVCView& view,
                                                      const MediatorType& type) {
    // Makes a repeated AWAKE harmless for true mediators. A plain component is not found by this
    // test, so it would be added again; for a lite type, whichever lite the view already has
    // counts.
    if (HasMediator(view, type)) return;
    Owner& created = CreateMediator(view, type);
    auto* trueMediator = dynamic_cast<IMediator*>(&created);
    if (trueMediator) trueMediator->PreRegister();

    // Carries the view as the type of Bind or of a later ToAbstraction, which is how a
    // MediatedView gets filled. Registration comes last, so that OnRegister can use what was
    // injected.
    const AnyValue payload[] = {binding.asPayload(view)};
    if (auto* injectable = dynamic_cast<Injectable*>(&created)) _injectionBinder->injector.Inject(*injectable, payload);
    if (view.isInjectable()) _injectionBinder->injector.Inject(view, payload);
    if (trueMediator) trueMediator->RegisterMediator();
}

void AbstractMVCMediationBinder::TriggerInBindings(MVCView& view, const MediationBinding& binding, Step step) {
    for (const MediatorType& type : binding.mediators) (this->*step)(view, type);
}

Owner& MVCMediationBinder::CreateMediator(MVCView& view, const MediatorType& type) {
    if (type.lite) return *(_mediatorLites[&view] = type.lite->Create<MediatorLite>());
    return *type.addTo(*view.Object());
}

void MVCMediationBinder::DestroyMediator(MVCView& view, const MediatorType& type) {
    IMediator* mediator = FindMediator(view, type);
    if (!mediator) return;
    // FindMediator has succeeded, so the entry exists and extract cannot come back empty. Handing
    // over the shared pointer keeps the object alive for the call below, although the map has let
    // go of it.
    if (type.lite) World::KeepUntilFrameEnd(std::move(_mediatorLites.extract(&view).mapped()));
    mediator->RemoveMediator();
}

void MVCMediationBinder::EnableMediator(MVCView& view, const MediatorType& type) {
    if (IMediator* mediator = FindMediator(view, type)) mediator->OnEnabled();
}

void MVCMediationBinder::DisableMediator(MVCView& view, const MediatorType& type) {
    if (IMediator* mediator = FindMediator(view, type)) mediator->OnDisabled();
}

IMediator* MVCMediationBinder::FindMediator(const MVCView& view, const MediatorType& type) const {
    if (type.lite) {
        const auto found = _mediatorLites.find(&view);
        return found == _mediatorLites.end() ? nullptr : found->second.get();
    }
    // The type must match exactly, so a mediator derived from the bound one is passed over.
    // Skipping discarded ones lets a view that registers again get a new mediator while the old
    // component is still on the object.
    for (ComponentMediator* mediator : view.Object()->GetAll<ComponentMediator>())
        if (typeid(*mediator) == *type.type && !mediator->IsDiscarded()) return mediator;
    return nullptr;
}

}  // namespace fb
