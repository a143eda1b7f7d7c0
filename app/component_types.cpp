#include "app/component_types.h"

namespace fb {

ComponentTypes GameComponentTypes() {
    ComponentTypes types;
    return types;
}

}  // namespace fb
