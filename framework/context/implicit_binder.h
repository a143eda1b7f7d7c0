#pragma once

#include "framework/kernel/injection.h"

namespace fb {

class IMVCMediationBinder;
class InjectionBinder;

/// The classes of one program or library that ask to be bound without being named by a context.
struct AnnotatedAssembly {
    /// The framework's own, which has no such class.
    static const AnnotatedAssembly& Framework();
};

/// Binds annotated classes in a context.
class MVCImplicitBinder : public Injectable {
public:
    /// What to scan.
    const AnnotatedAssembly* Assembly = nullptr;

private:
    void PostConstruct() override;

    Inject<InjectionBinder> _injectionBinder{this};
    Inject<IMVCMediationBinder> _mediationBinder{this};
};

}  // namespace fb
