/*
 * Makes a function object and injects it before returning it, so `Execute` finds its members
 * filled.
 */
#include "framework/functions/function_binder.h"

#include "framework/kernel/injection_binder.h"

namespace fb {

std::shared_ptr<SharedInjectable> MVCFunctionBinder::Create(const InjectableClass& function) {
    std::shared_ptr<SharedInjectable> created = function.Create();
    _injectionBinder->injector.Inject(*created);
    return created;
}

}  // namespace fb
