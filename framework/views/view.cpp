/*
 * Translates the component hooks into operations on a context, with registeredWithContext as the
 * gate. Adding is tried on create and again on start; enable, disable and destroy are reported
 * only once the view is registered. Each operation looks its context up anew, and without one it
 * logs an error and leaves the flag as it was.
 */
#include "framework/views/view.h"

#include "engine/core/fields.h"
#include "engine/core/log.h"
#include "engine/scene/scene_object.h"
#include "framework/context/context_root.h"
#include "framework/views/mediator.h"

namespace fb {

// Asks neither autoRegisterWithContext nor shouldRegister, so it also registers views that opt out
// of doing so themselves.
void MVCView::Initialize() {
    if (registeredWithContext) {
        return Log::Warning("You are trying to register a view that has already been registered with context! ({})",
                            Object()->Path());
    }
    StartContextOperation(OperationType::Add);
}

void MVCView::RemoveRegistration() {
    if (!registeredWithContext) return;
    StartContextOperation(OperationType::Remove);
    // Cleared here as well, because the operation returns before clearing it when no context is
    // found.
    registeredWithContext = false;
    // Discarding has to follow the Remove: the mediation binder passes over discarded mediators
    // and could no longer unregister them.
    for (ComponentMediator* mediator : Object()->GetAll<ComponentMediator>()) mediator->Discard();
}

void MVCView::ListFields(Fields& fields) {
    fields("showDebug", _showDebug)("isInjectable", _isInjectable);
    fields("requiresContext", requiresContext)("registerWithContext", registerWithContext);
}

void MVCView::OnCreate() { RegisterIfDue(); }

void MVCView::OnStart() { RegisterIfDue(); }

void MVCView::OnEnable() { ReportIfRegistered(OperationType::Enable); }

void MVCView::OnDisable() { ReportIfRegistered(OperationType::Disable); }

void MVCView::OnDestroy() { ReportIfRegistered(OperationType::Remove); }

void MVCView::RegisterIfDue() {
    if (autoRegisterWithContext() && !registeredWithContext && shouldRegister())
        StartContextOperation(OperationType::Add);
}

void MVCView::ReportIfRegistered(OperationType type) {
    if (registeredWithContext) StartContextOperation(type);
}

void MVCView::StartContextOperation(OperationType type) {
    MVCContext* context =
        initType() == InititializationType::Bubble ? FindContextRecursively() : ViewOperationHandler::FirstMVCContext();
    if (!context) return Log::Error("Context cannot be found by {}", Object()->Name());
    DoContextOperation(type, *context);
}

// Starts at the parent, so a root on the view's own object is not considered. A root that has no
// context yet does not end the search, which goes on upwards for at most 100 levels.
MVCContext* MVCView::FindContextRecursively() const {
    constexpr int kMostLevels = 100;
    const SceneObject* ancestor = Object()->Parent();
    for (int level = 1; ancestor && level <= kMostLevels; ++level, ancestor = ancestor->Parent()) {
        IMVCRoot* root = ancestor->Get<IMVCRoot>();
        if (!root) continue;
        if (_showDebug) Log::Info("Root found = {}", ancestor->Name());
        if (MVCContext* context = root->context()) {
            if (_showDebug) Log::Info("Context found");
            return context;
        }
    }
    return nullptr;
}

void MVCView::DoContextOperation(OperationType type, MVCContext& context) {
    switch (type) {
        case OperationType::Add:
            context.AddView(*this);
            // Set only after AddView returns, so an enable or disable raised during that call is
            // not reported.
            registeredWithContext = true;
            break;
        case OperationType::Remove:
            context.RemoveView(*this);
            registeredWithContext = false;
            break;
        case OperationType::Enable: context.EnableView(*this); break;
        case OperationType::Disable: context.DisableView(*this); break;
    }
}

void ViewOperationHandler::Init(MVCContext& context) {
    if (!_context) _context = &context;
}

}  // namespace fb
