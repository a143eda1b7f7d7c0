/*
 * Registers the framework's component classes with the table that the caller passes in, so a new
 * framework component has to be added to one of these lists before templates and scenes can name
 * it.
 */
#include "framework/framework_types.h"

#include "framework/data_assets/data_asset_injection.h"
#include "framework/panels/animated_view.h"
#include "framework/panels/canvas_safe_area.h"
#include "framework/panels/confirm_panel.h"
#include "framework/screens/base_ui_context.h"
#include "framework/screens/screen_manager.h"
#include "framework/views/pool_views.h"

namespace fb {

void AddFrameworkTypes(ComponentTypes& types) {
    types.Add<BasePoolObject, PoolView, DefaultUICanvasRoot, ScreenManager, ScreenLayer>();
    types.Add<InjectableDataAssetRoot, InjectableDataAssetKeeper, MVCAnimatedView, ConfirmPanel, CanvasSafeArea>();
}

}  // namespace fb
