#pragma once

#include <memory>
#include <vector>

#include "framework/kernel/event_dispatcher.h"
#include "framework/kernel/injection_binder.h"

namespace fb {

enum class ContextEvent { START = 0 };

/// Carries the dispatcher events whose keys are bound on it from one context to all the others.
class CrossContextBridge : public Owner, public Injectable, public ITriggerable {
public:
    void Bind(BindingKey key);
    void Trigger(const DispatchedEvent& event) override;

private:
    Inject<EventDispatcher> _crossContextDispatcher{this, ContextKeys::CROSS_CONTEXT_DISPATCHER};
    std::vector<BindingKey> _keys;
};

/// A set of bindings with a root object. The first context of the process owns the cross-context bindings, and every
/// later one joins it to share them.
class CrossContext : public Owner {
public:
    CrossContext();
    ~CrossContext() override;

    /// Null before the first context is made and after it is removed.
    static CrossContext* FirstContext() { return _firstContext; }

    /// Shares this context's cross-context bindings with `context`.
    void AddContext(CrossContext& context);
    /// Removing the first context only makes room for another. Any other gets `OnRemove` and is detached.
    void RemoveContext(CrossContext& context);

    /// Instantiates the core components, then makes the bindings.
    virtual CrossContext& Start();
    virtual void Launch() {}

    SceneObject* GetContextView() const { return _contextView; }

    const std::shared_ptr<InjectionBinder> injectionBinder;

protected:
    /// Becomes the first context, unless there is one with a context view: then it joins that one.
    void JoinFirstContext();
    void SetContextView(SceneObject* contextView);

    virtual void addCoreComponents();
    virtual void instantiateCoreComponents();
    virtual void mapBindings() {}
    virtual void postBindings() {}
    virtual void OnRemove() {}

    std::shared_ptr<CrossContextBridge> crossContextBridge;

private:
    void Detach();

    static inline Handle<CrossContext> _firstContext;

    Handle<SceneObject> _contextView;
    std::shared_ptr<EventDispatcher> _crossContextDispatcher;
    std::shared_ptr<EventDispatcher> _contextDispatcher;
};

}  // namespace fb
