#pragma once

#include "engine/scene/component.h"
#include "framework/kernel/injection.h"

namespace fb {

class MVCContext;

/// A component that shows something and raises events, and leaves signals and models to its mediator. It registers with
/// the context of the nearest root above it, which makes that mediator. A subclass that overrides one of the five hooks
/// or `ListFields` calls this class's too. See docs/commands.md.
class MVCView : public Component, public Injectable {
public:
    /// Where the context is looked for: above the view, or the first of the process.
    enum class InititializationType { Bubble = 0, Singleton = 1 };
    enum class OperationType { Add = 0, Remove = 1, Enable = 2, Disable = 3 };

    /// Registers now. For views that do not register themselves: screens and pooled views.
    void Initialize();
    /// Unregisters, and destroys the component mediator.
    virtual void RemoveRegistration();

    /// Whether the view is injected too when its mediators are made.
    virtual bool isInjectable() const { return _isInjectable; }
    virtual InititializationType initType() const { return InititializationType::Bubble; }
    virtual bool autoRegisterWithContext() const { return registerWithContext; }
    bool shouldRegister() const { return IsActiveAndEnabled(); }

    void ListFields(Fields& fields) override;

    bool requiresContext = true;
    bool registerWithContext = true;
    bool registeredWithContext = false;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    virtual void StartContextOperation(OperationType type);

private:
    void RegisterIfDue();
    void ReportIfRegistered(OperationType type);
    MVCContext* FindContextRecursively() const;
    void DoContextOperation(OperationType type, MVCContext& context);

    bool _showDebug = false;
    bool _isInjectable = false;
};

/// Remembers the first context that set up its core components, for as long as that exists.
class ViewOperationHandler {
public:
    static void Init(MVCContext& context);
    static MVCContext* FirstMVCContext() { return _context; }

private:
    static inline Handle<MVCContext> _context;
};

}  // namespace fb
