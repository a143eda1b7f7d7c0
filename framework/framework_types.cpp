#include "framework/framework_types.h"

#include "framework/screens/base_ui_context.h"
#include "framework/screens/screen_manager.h"
#include "framework/views/pool_views.h"

namespace fb {

void AddFrameworkTypes(ComponentTypes& types) {
    types.Add<BasePoolObject, PoolView, DefaultUICanvasRoot, ScreenManager, ScreenLayer>();
}

}  // namespace fb
