#include "engine/engine_types.h"

namespace fb {

ComponentTypes WithEngineTypes(ComponentTypes types) { return types; }

}  // namespace fb
