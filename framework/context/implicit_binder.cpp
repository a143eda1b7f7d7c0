#include "framework/context/implicit_binder.h"

namespace fb {

const AnnotatedAssembly& AnnotatedAssembly::Framework() {
    static const AnnotatedAssembly assembly;
    return assembly;
}

void MVCImplicitBinder::PostConstruct() { Assembly = &AnnotatedAssembly::Framework(); }

}  // namespace fb
