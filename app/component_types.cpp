#include "app/component_types.h"

#include "framework/framework_types.h"

namespace fb {

ComponentTypes GameComponentTypes() {
    ComponentTypes types;
    AddFrameworkTypes(types);
    return types;
}

}  // namespace fb
