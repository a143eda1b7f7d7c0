/*
 * Wires the contexts together: the first makes the cross-context binder, later ones share it, and
 * events travel between their dispatchers. An event goes from a context's dispatcher to the
 * bridge, on to the cross-context dispatcher if its key is bound, and from there to the dispatcher
 * of each attached context.
 */
#include "framework/kernel/cross_context.h"

#include <algorithm>

#include "engine/scene/scene_object.h"

namespace fb {

void CrossContextBridge::Bind(BindingKey key) { _keys.push_back(key); }

void CrossContextBridge::Trigger(const DispatchedEvent& event) {
    // The flag ends the round trip: the receiving dispatchers pass the event to the bridge again,
    // which would otherwise send it out once more.
    if (event.hasCrossedContexts || std::ranges::find(_keys, event.key) == _keys.end()) return;
    _crossContextDispatcher->Trigger({event.key, event.data, event.origin, true});
}

CrossContext::CrossContext() : injectionBinder(std::make_shared<InjectionBinder>()) {}

// The binder and what it has made hold each other, so they have to be parted by hand.
CrossContext::~CrossContext() {
    injectionBinder->UnbindAll();
    Detach();
}

void CrossContext::AddContext(CrossContext& context) {
    context.injectionBinder->crossContextBinder = injectionBinder->crossContextBinder;
}

void CrossContext::RemoveContext(CrossContext& context) {
    // The first context gets neither `OnRemove` nor `Detach` here; it is detached when it is
    // destroyed.
    if (&context == _firstContext) {
        _firstContext = nullptr;
        return;
    }
    context.OnRemove();
    context.Detach();
}

CrossContext& CrossContext::Start() {
    instantiateCoreComponents();
    mapBindings();
    postBindings();
    return *this;
}

void CrossContext::JoinFirstContext() {
    if (_firstContext && _firstContext->GetContextView())
        _firstContext->AddContext(*this);
    else
        _firstContext = this;
}

void CrossContext::SetContextView(SceneObject* contextView) { _contextView = contextView; }

void CrossContext::addCoreComponents() {
    // A binder is already present if this context has joined another, so the shared dispatcher is
    // bound once, by the context that makes the binder.
    if (injectionBinder->crossContextBinder) return;
    injectionBinder->crossContextBinder = std::make_shared<InjectionBinder>();
    injectionBinder->Bind<EventDispatcher>(ContextKeys::CROSS_CONTEXT_DISPATCHER)
        .To<EventDispatcher>()
        .ToSingleton()
        .CrossContext();
}

void CrossContext::instantiateCoreComponents() {
    crossContextBridge = injectionBinder->BindCrossContextSingletonSafely<CrossContextBridge>();
    // A context that binds no dispatcher of its own still gets the bridge, but takes no part in
    // the events.
    if (!injectionBinder->GetBinding<EventDispatcher>(ContextKeys::CONTEXT_DISPATCHER)) return;

    _contextDispatcher = injectionBinder->GetInstance<EventDispatcher>(ContextKeys::CONTEXT_DISPATCHER);
    _crossContextDispatcher = injectionBinder->GetInstance<EventDispatcher>(ContextKeys::CROSS_CONTEXT_DISPATCHER);
    _contextDispatcher->AddTriggerable(crossContextBridge.get());
    _crossContextDispatcher->AddTriggerable(_contextDispatcher.get());
}

// May run twice, from `RemoveContext` and again from the destructor: removing a triggerable that
// is already gone does nothing.
void CrossContext::Detach() {
    if (_contextDispatcher) {
        _contextDispatcher->RemoveTriggerable(crossContextBridge.get());
        _crossContextDispatcher->RemoveTriggerable(_contextDispatcher.get());
    }
    injectionBinder->crossContextBinder.reset();
}

}  // namespace fb
