/*
 * Sets up a canvas context that can show panels. The signals, model and binder of the screen
 * system are bound across contexts, then the `ScreenManager` view gets its mediator and two of the
 * signals get their commands. `DefaultUICanvasRoot` makes such a context and launches it at once.
 */
#include "framework/screens/base_ui_context.h"

#include "engine/core/log.h"
#include "framework/screens/panel_loading.h"
#include "framework/screens/screen_binder.h"
#include "framework/screens/screen_manager.h"
#include "framework/screens/screen_manager_mediator.h"

namespace fb {

BaseUIContext::BaseUIContext(SceneObject* root) : MVCContext(root) { Log::Info("UI Canvas Context Created"); }

void BaseUIContext::mapBindings() {
    MVCContext::mapBindings();
    screenSignals = injectionBinder->BindCrossContextSingletonSafely<ScreenSignals>();
    screenModel = injectionBinder->BindCrossContextSingletonSafely<IScreenModel, ScreenModel>();
    screenBinder = injectionBinder->BindCrossContextSingletonSafely<IMVCScreenBinder, MVCScreenBinder>();
    // The shared binder may still hold the mediation binder of a UI context that is gone.
    if (auto* shared = dynamic_cast<Injectable*>(screenBinder.get())) injectionBinder->injector.FillMembers(*shared);

    mediationBinder->Bind<ScreenManager>().To<ScreenManagerMediator>();
    // `RetrievePanel` leads to a template load, while `OpenPanel` turns a key into a `PanelVO`
    // that goes out again as `DisplayPanel`.
    commandBinder->Bind(screenSignals->RetrievePanel).To<RetrieveScreenPanelFromResourcesCommand>();
    commandBinder->Bind(screenSignals->OpenPanel).To<OpenNormalPanelCommand>();
}

void DefaultUICanvasRoot::InitializeContext() {
    SetContext(std::make_unique<BaseUIContext>(Object()));
    context()->Start().Launch();
}

}  // namespace fb
