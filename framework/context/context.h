#pragma once

#include <memory>
#include <vector>

#include "engine/core/enum_names.h"
#include "framework/commands/command_binder.h"
#include "framework/kernel/cross_context.h"
#include "framework/views/mediation_binder.h"

namespace fb {

class EventSequencer;
class IMVCFunctionBinder;
class IProcessProvider;
class IUpdateProvider;
class MVCImplicitBinder;

/// Each context has its own.
struct CoreContextSignals {
    Signal<> Start;
};

/// The wiring of one scene: its singletons, which signals run which commands, and which views get which mediators.
/// A subclass overrides `mapBindings` and calls this class's first.
class MVCContext : public CrossContext {
public:
    /// To be followed by `Initialize`.
    MVCContext() = default;
    explicit MVCContext(SceneObject* root) { Initialize(root); }

    /// Joins the first context and builds the core components.
    void Initialize(SceneObject* root);
    /// Makes the bindings, mediates the waiting views and injects the root component.
    MVCContext& Start() override;
    /// Dispatches `ContextEvent::START`, then `CoreContextSignals::Start`.
    void Launch() override;

    SceneObject* RootObject() const { return GetContextView(); }

    /// Null when nothing is bound.
    template <class T>
    std::shared_ptr<T> GetComponent(BindingKey name = {}) {
        return std::static_pointer_cast<T>(injectionBinder->FindInstance(kTypeKey<T>, name));
    }

    /// Lets the dispatcher events keyed by the members of `Enum` travel between contexts.
    template <class Enum>
    void CrossContextEvent() {
        for (const EnumNames::Member& member : NamesOf(Enum()).Members())
            crossContextBridge->Bind(static_cast<Enum>(member.number));
    }

    // The views' side.

    virtual void AddView(MVCView& view);
    virtual void RemoveView(MVCView& view);
    virtual void EnableView(MVCView& view);
    virtual void DisableView(MVCView& view);

    std::shared_ptr<IMVCMediationBinder> mediationBinder;
    std::shared_ptr<IMVCCommandBinder> commandBinder;
    std::shared_ptr<IMVCFunctionBinder> functionBinder;
    std::shared_ptr<EventDispatcher> dispatcher;
    std::shared_ptr<MVCImplicitBinder> implicitBinder;
    std::shared_ptr<EventSequencer> sequencer;
    std::shared_ptr<IUpdateProvider> updateProvider;
    std::shared_ptr<IProcessProvider> processProvider;
    std::shared_ptr<CoreContextSignals> coreContextSignals;

protected:
    void addCoreComponents() override;
    void instantiateCoreComponents() override;
    void mapBindings() override;
    void postBindings() override;
    void OnRemove() override;

    virtual void cacheView(MVCView& view);
    virtual void mediateViewCache();

private:
    void UnbindAllBinder();

    /// The views that came before their context had a mediation binder. Whichever context starts next mediates them.
    static inline std::vector<Handle<MVCView>> _viewCache;
};

}  // namespace fb
