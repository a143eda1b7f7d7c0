/*
 * Builds the binders and dispatchers of one scene's context and passes view events on to its
 * mediation binder. `Initialize` must come first, as it fills the members that the rest uses;
 * `Start` then makes the bindings and mediates waiting views, and `Launch` announces the start.
 * Views that arrive before there is a mediation binder wait in a cache that all contexts share.
 */
#include "framework/context/context.h"

#include <algorithm>

#include "framework/commands/event_sequencer.h"
#include "framework/commands/signal_command_binder.h"
#include "framework/context/implicit_binder.h"
#include "framework/functions/function_binder.h"
#include "framework/kernel/errors.h"
#include "framework/processes/process_provider.h"
#include "framework/update/scene_update_provider.h"
#include "framework/views/mvc_mediation_binder.h"

namespace fb {

// The root is set before the core components are built, because `instantiateCoreComponents` binds
// it as the context view.
void MVCContext::Initialize(SceneObject* root) {
    JoinFirstContext();
    SetContextView(root);
    addCoreComponents();
    instantiateCoreComponents();
}

MVCContext& MVCContext::Start() {
    mapBindings();
    postBindings();
    return *this;
}

void MVCContext::Launch() {
    dispatcher->Dispatch(ContextEvent::START);
    coreContextSignals->Start.Dispatch();
}

// Only declares the bindings; `instantiateCoreComponents` asks for the instances. A binding that a
// subclass replaces in between must therefore be replaced here, after calling this.
void MVCContext::addCoreComponents() {
    CrossContext::addCoreComponents();
    InjectionBinder& binder = *injectionBinder;
    binder.Bind<IInstanceProvider, InjectionBinder>().ToValue(injectionBinder);
    binder.Bind<Handle<MVCContext>>(ContextKeys::CONTEXT).ToValue(std::make_shared<Handle<MVCContext>>(this));
    binder.Bind<IMVCCommandBinder>().To<MVCSignalCommandBinder>().ToSingleton();
    binder.Bind<IMVCMediationBinder>().To<MVCMediationBinder>().ToSingleton();
    // Not a singleton, unlike the named one below, which is the dispatcher that this context keeps
    // in `dispatcher`.
    binder.Bind<EventDispatcher>().To<EventDispatcher>();
    binder.Bind<EventDispatcher>(ContextKeys::CONTEXT_DISPATCHER).To<EventDispatcher>().ToSingleton();
    binder.Bind<EventSequencer>().To<EventSequencer>().ToSingleton();
    binder.Bind<MVCImplicitBinder>().To<MVCImplicitBinder>().ToSingleton();
    binder.Bind<IUpdateProvider>().To<UpdateProvider>().ToSingleton();
    binder.Bind<IProcessProvider>().To<ProcessProvider>().ToSingleton();
}

void MVCContext::instantiateCoreComponents() {
    CrossContext::instantiateCoreComponents();
    InjectionBinder& binder = *injectionBinder;
    binder.Bind<CoreContextSignals>().To<CoreContextSignals>().ToSingleton();
    coreContextSignals = binder.GetInstance<CoreContextSignals>();
    binder.Bind<Handle<SceneObject>>(ContextKeys::CONTEXT_VIEW)
        .ToValue(std::make_shared<Handle<SceneObject>>(GetContextView()));

    commandBinder = binder.GetInstance<IMVCCommandBinder>();
    // From here on `AddView` triggers mediation at once instead of caching the view.
    mediationBinder = binder.GetInstance<IMVCMediationBinder>();
    ViewOperationHandler::Init(*this);
    dispatcher = binder.GetInstance<EventDispatcher>(ContextKeys::CONTEXT_DISPATCHER);
    sequencer = binder.GetInstance<EventSequencer>();
    implicitBinder = binder.GetInstance<MVCImplicitBinder>();
    updateProvider = binder.GetInstance<IUpdateProvider>();
    processProvider = binder.GetInstance<IProcessProvider>();
    dispatcher->AddTriggerable(sequencer.get());
}

void MVCContext::mapBindings() {
    functionBinder = injectionBinder->BindCrossContextSingletonSafely<IMVCFunctionBinder, MVCFunctionBinder>();
}

// Runs after `mapBindings`, so the cached views find the mediators that were bound there. They are
// mediated before the root is activated.
void MVCContext::postBindings() {
    mediateViewCache();
    mediationBinder->ActivateRoot(GetContextView());
}

// Needs an initialized context, since neither binder is tested for null. The command binder winds
// down its own work before the bindings go.
void MVCContext::OnRemove() {
    commandBinder->OnRemove();
    UnbindAllBinder();
}

// `commandBinder` is a shared pointer held by this context, so it can still be used after the
// injection binder has dropped its bindings.
void MVCContext::UnbindAllBinder() {
    injectionBinder->UnbindAll();
    commandBinder->UnbindAll();
}

void MVCContext::AddView(MVCView& view) {
    if (mediationBinder)
        mediationBinder->Trigger(MediationEvent::AWAKE, view);
    else
        cacheView(view);
}

// Does nothing without a mediation binder; a cached view keeps its entry in that case.
void MVCContext::RemoveView(MVCView& view) {
    if (mediationBinder) mediationBinder->Trigger(MediationEvent::DESTROYED, view);
}

void MVCContext::EnableView(MVCView& view) {
    if (mediationBinder) mediationBinder->Trigger(MediationEvent::ENABLED, view);
}

void MVCContext::DisableView(MVCView& view) {
    if (mediationBinder) mediationBinder->Trigger(MediationEvent::DISABLED, view);
}

// Compares addresses, so a view that is added twice before mediation gets one entry and is woken
// once.
void MVCContext::cacheView(MVCView& view) {
    if (std::ranges::find(_viewCache, &view, &Handle<MVCView>::Get) == _viewCache.end()) _viewCache.emplace_back(&view);
}

void MVCContext::mediateViewCache() {
    if (!mediationBinder) {
        throw ContextException(ContextExceptionType::NO_MEDIATION_BINDER,
                               "MVCContext cannot mediate views without a mediationBinder");
    }
    // The cache is emptied before the loop, so a view that is cached meanwhile goes into a new
    // list and cannot disturb the iteration. Each handle is tested at its turn, since waking one
    // view may affect a later one.
    for (const Handle<MVCView>& view : std::exchange(_viewCache, {}))
        if (view) mediationBinder->Trigger(MediationEvent::AWAKE, *view);
}

}  // namespace fb
