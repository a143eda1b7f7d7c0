#include "engine/platform/application.h"

namespace fb {

const char* Application::Version() { return FB_VERSION; }

}  // namespace fb
