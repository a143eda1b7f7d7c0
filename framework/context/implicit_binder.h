#pragma once

#include <string>
#include <vector>

#include "framework/context/annotations.h"

namespace fb {

/// Binds annotated classes in a context.
class MVCImplicitBinder : public Injectable {
public:
    /// Binds the classes of `Assembly` whose namespace starts with one of these, such as "fb::audio": first the
    /// defaults, then the implementations. All are weak singletons, so what a context binds by hand wins.
    void ScanForAnnotatedClasses(const std::vector<std::string>& namespaces);

    /// What to scan.
    const AnnotatedAssembly* Assembly = nullptr;

private:
    void PostConstruct() override;
    void Bind(const ImplicitBindingVO& record);
    void BindMediation(const AnnotatedType& row);

    Inject<InjectionBinder> _injectionBinder{this};
    Inject<IMVCMediationBinder> _mediationBinder{this};
};

}  // namespace fb
