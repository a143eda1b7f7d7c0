/*
 * Binds what one level needs and starts it. `mapBindings` registers signals, models, managers and
 * commands, and last hands some of the objects to `DebugOptions`; `Launch` then raises the signal
 * whose commands load the level. Until it is removed, the context also listens for the consent
 * screen and passes its changes on as banner signals. The signals and models are shared between
 * contexts, so what a model holds carries over to the next level unless a command clears it.
 */
#include "game/core/contexts/level_context.h"

#include "framework/kernel/injection_binder.h"
#include "game/core/models/config_models.h"
#include "game/core/models/history_models.h"
#include "game/core/models/resource_models.h"
#include "game/core/models/runtime_building_model.h"
#include "game/core/models/runtime_hq_model.h"
#include "game/core/models/runtime_level_data_model.h"
#include "game/core/models/runtime_unit_model.h"
#include "game/core/models/runtime_upgrade_model.h"
#include "game/core/models/unit_stack_model.h"
#include "game/core/signals/ad_signals.h"
#include "game/core/signals/analytics_signals.h"
#include "game/core/signals/camera_signals.h"
#include "game/core/signals/debugger_signals.h"
#include "game/core/signals/game_signals.h"
#include "game/core/signals/gameplay_signals.h"
#include "game/core/signals/input_signals.h"
#include "game/core/signals/level_signals.h"
#include "game/core/signals/model_signals.h"
#include "game/core/signals/mount_signals.h"
#include "game/core/signals/projectile_signals.h"
#include "game/core/signals/tutorial_signals.h"
#include "game/core/signals/ui_signals.h"
#include "services/debug/debug_options_model.h"
#include "services/hooks/debug_options.h"
#include "services/sdk/studio_sdk.h"

namespace fb {

void LevelContext::mapBindings() {
    MVCContext::mapBindings();
    // Signals come first because MapCommands takes references to them. The debug options come last
    // because they look up both signals and models.
    MapSignals();
    MapModels();
    MapManagers();
    MapCommands();
    LendToDebugOptions();
}

void LevelContext::MapSignals() {
    injectionBinder->BindCrossContextSingletonSafely<InputSignals>();
    injectionBinder->BindCrossContextSingletonSafely<CameraSignals>();
    injectionBinder->BindCrossContextSingletonSafely<ProjectileSignals>();
    injectionBinder->BindCrossContextSingletonSafely<AnalyticsSignals>();
    injectionBinder->BindCrossContextSingletonSafely<UISignals>();
    injectionBinder->BindCrossContextSingletonSafely<LevelSignals>();
    injectionBinder->BindCrossContextSingletonSafely<GameplaySignals>();
    // GameContext binds this group and GameSignals too. Both contexts must share one instance, or
    // a signal raised in one would not reach the commands bound in the other.
    injectionBinder->BindCrossContextSingletonSafely<ModelSignals>();
    injectionBinder->BindCrossContextSingletonSafely<MountSignals>();
    injectionBinder->BindCrossContextSingletonSafely<GameSignals>();
    injectionBinder->BindCrossContextSingletonSafely<AdSignals>();
    injectionBinder->BindCrossContextSingletonSafely<TutorialSignals>();
    injectionBinder->BindCrossContextSingletonSafely<DebuggerSignals>();
}

void LevelContext::MapModels() {
    injectionBinder->BindCrossContextSingletonSafely<ILevelConfigDataModel, LevelConfigDataModel>();
    injectionBinder->BindCrossContextSingletonSafely<IRuntimeUnitModel, RuntimeUnitModel>();
    injectionBinder->BindCrossContextSingletonSafely<IRuntimeHqModel, RuntimeHqModel>();
    injectionBinder->BindCrossContextSingletonSafely<IRuntimeBuildingModel, RuntimeBuildingModel>();
    injectionBinder->BindCrossContextSingletonSafely<IRuntimeUpgradeModel, RuntimeUpgradeModel>();
    injectionBinder->BindCrossContextSingletonSafely<IEntityDataModel, EntityDataModel>();
    injectionBinder->BindCrossContextSingletonSafely<IHqPriceConfigModel, HqPriceConfigModel>();
    injectionBinder->BindCrossContextSingletonSafely<IUnitStackModel, UnitStackModel>();
    injectionBinder->BindCrossContextSingletonSafely<IRankDataModel, RankDataModel>();
    injectionBinder->BindCrossContextSingletonSafely<IRuntimeLevelDataModel, RuntimeLevelDataModel>();
    injectionBinder->BindCrossContextSingletonSafely<IHqUnlockConfigModel, HqUnlockConfigModel>();
    injectionBinder->BindCrossContextSingletonSafely<IPrefabModel, PrefabModel>();
    injectionBinder->BindCrossContextSingletonSafely<IBuildingUnlockHistoryModel, BuildingUnlockHistoryModel>();
    injectionBinder->BindCrossContextSingletonSafely<IAnalyticsModel, AnalyticsModel>();
    injectionBinder->BindCrossContextSingletonSafely<ITutorialModel, TutorialModel>();
    // Bound by its own class and not by an interface, since the register and unregister commands
    // in the level's rows name that class.
    injectionBinder->BindCrossContextSingletonSafely<DebugOptionsModel>();
}

void LevelContext::LendToDebugOptions() {
    // These members are static and are written again by each new level context. The lookups need
    // MapSignals and MapModels to have run.
    DebugOptions::_debuggerSignals = GetComponent<DebuggerSignals>();
    DebugOptions::_runtimeLevelDataModel = GetComponent<IRuntimeLevelDataModel>();
    DebugOptions::_mountSignals = GetComponent<MountSignals>();
    DebugOptions::_gameSignals = GetComponent<GameSignals>();
    DebugOptions::_gameplaySignals = GetComponent<GameplaySignals>();
    DebugOptions::_levelSignals = GetComponent<LevelSignals>();
    DebugOptions::_runtimeBuildingModel = GetComponent<IRuntimeBuildingModel>();
}

void LevelContext::Launch() {
    MVCContext::Launch();
    // Relies on the rows of MapCommands being bound by now; raised any earlier, the signal would
    // find no command and no level would load.
    GetComponent<LevelSignals>()->InitializeCurrentLevel.Dispatch();
    GetComponent<AdSignals>()->SetBanner.Dispatch(true);
    // The event is static and outlives this context, so the connection is kept for OnRemove to
    // end.
    _consentScreen = Norvik::AdManager::OnConsentScreenVisibilityChanged.Connect(
        this, &LevelContext::AdManagerOnOnConsentScreenVisibilityChanged);
}

void LevelContext::OnRemove() {
    MVCContext::OnRemove();
    // The handler is bound to `this`, so it must not stay connected once the level's context is
    // gone.
    _consentScreen.Disconnect();
}

void LevelContext::AdManagerOnOnConsentScreenVisibilityChanged(bool isVisible) {
    const auto adSignals = GetComponent<AdSignals>();
    // The banner is forced off while the screen shows. On closing, the signal carries no value:
    // the banner is not simply switched on again, and the listeners settle whether it returns.
    if (isVisible)
        adSignals->SetBanner.Dispatch(false);
    else
        adSignals->UpdateBannerVisibility.Dispatch();
}

}  // namespace fb
