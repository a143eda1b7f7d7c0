#pragma once

#include <memory>
#include <utility>

#include "framework/kernel/shared_injectable.h"

namespace fb {

class InjectionBinder;

/// Runs functions. There is one for all contexts.
class IMVCFunctionBinder {
public:
    virtual ~IMVCFunctionBinder() = default;

    /// `auto box = functionBinder->Run<SpawnDropBoxFunction>(position, count);`
    template <class Function, class... Params>
    auto Run(Params&&... params) {
        const std::shared_ptr<SharedInjectable> function = Create(kInjectableClass<Function>);
        return static_cast<typename Function::FunctionBase&>(*function).Execute(std::forward<Params>(params)...);
    }

protected:
    virtual std::shared_ptr<SharedInjectable> Create(const InjectableClass& function) = 0;
};

/// Injects from the first context, so a function sees that context's own bindings and the cross-context ones.
class MVCFunctionBinder : public IMVCFunctionBinder, public Injectable {
    std::shared_ptr<SharedInjectable> Create(const InjectableClass& function) override;

    Inject<InjectionBinder> _injectionBinder{this};
};

}  // namespace fb
