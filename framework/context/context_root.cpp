/*
 * Makes the context on first request, at the latest on creation, and has the first context remove
 * it on destruction.
 */
#include "framework/context/context_root.h"

namespace fb {

MVCContext* MVCContextRootBase::context() {
    if (!_context) InitializeContext();
    return _context.get();
}

void MVCContextRootBase::OnCreate() { context(); }

void MVCContextRootBase::OnDestroy() {
    CrossContext* first = CrossContext::FirstContext();
    if (first && _context) first->RemoveContext(*_context);
}

}  // namespace fb
