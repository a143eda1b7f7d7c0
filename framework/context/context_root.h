#pragma once

#include <memory>

#include "framework/context/context.h"

namespace fb {

/// The component that a view looks for above itself. It is injected when its context has made its bindings.
class IMVCRoot : public Injectable {
public:
    /// Makes the context first if there is none yet.
    virtual MVCContext* context() = 0;

    bool shouldRegister() const { return true; }

    bool requiresContext = false;
    bool registeredWithContext = false;
    bool autoRegisterWithContext = false;
};

/// A root that owns its context: that is made when the root is created, or earlier if a view asks for it, and removed
/// when the root is destroyed. Its memory goes with the root's, at the end of that frame.
class MVCContextRootBase : public Component, public IMVCRoot {
public:
    MVCContext* context() final;

protected:
    /// Makes a context, hands it to `SetContext` and starts it.
    virtual void InitializeContext() = 0;
    void SetContext(std::unique_ptr<MVCContext> context) { _context = std::move(context); }

    void OnCreate() override;
    void OnDestroy() override;

private:
    std::unique_ptr<MVCContext> _context;
};

/// The root of a `TContext`, which it launches when it starts: `class LevelRoot : public MVCContextRoot<LevelContext>`.
template <class TContext>
class MVCContextRoot : public MVCContextRootBase {
public:
    TContext& TypedContext() { return static_cast<TContext&>(*context()); }

protected:
    virtual void BeforeCreateContext() {}
    virtual void AfterCreateBeforeStartContext() {}
    virtual void AfterStartBeforeLaunchContext() {}
    virtual void AfterLaunchContext() {}

    void InitializeContext() override {
        BeforeCreateContext();
        SetContext(std::make_unique<TContext>());
        context()->Initialize(Object());
        AfterCreateBeforeStartContext();
        context()->Start();
        AfterStartBeforeLaunchContext();
    }

    void OnStart() override {
        context()->Launch();
        AfterLaunchContext();
    }
};

}  // namespace fb
