#include "game/core/contexts/ui_context.h"

#include "framework/views/mediation_binder.h"

namespace fb {

void UIContext::mapBindings() {
    BaseUIContext::mapBindings();

    // PENDING mediationBinder->Bind<JoystickScreensView>().To<JoystickScreensMediator>();
    // PENDING mediationBinder->Bind<ChargeButtonScreensView>().To<ChargeButtonScreensMediator>();
    // PENDING mediationBinder->Bind<PlayerHealthBarScreensView>().To<PlayerHealthBarScreensMediator>();
    // PENDING mediationBinder->Bind<RankUpgradeProgressScreensView>().To<RankUpgradeProgressScreensMediator>();
    // PENDING mediationBinder->Bind<PlayerCurrencyScreensView>().To<PlayerCurrencyScreensMediator>();
    // PENDING mediationBinder->Bind<RankUpgradedScreensView>().To<RankUpgradedScreensMediator>();
    // PENDING mediationBinder->Bind<WarProgressScreensView>().To<WarProgressScreensMediator>();
    // PENDING mediationBinder->Bind<FadeScreensView>().To<FadeScreensMediator>();
    // PENDING mediationBinder->Bind<SpecialItemProgressScreensView>().To<SpecialItemProgressScreensMediator>();
    // PENDING mediationBinder->Bind<LocationIndicatorScreensView>().To<LocationIndicatorScreensMediator>();
    // PENDING mediationBinder->Bind<PlaneBombScreensView>().To<PlaneBombScreensMediator>();
    // PENDING mediationBinder->Bind<CaptureEnemyFlagHintScreensView>().To<CaptureEnemyFlagHintScreensMediator>();
    // PENDING mediationBinder->Bind<RateUsScreensView>().To<RateUsScreensMediator>();
    // PENDING mediationBinder->Bind<SettingsScreensView>().To<SettingsScreensMediator>();
    // PENDING mediationBinder->Bind<AirSupportRequestScreensView>().To<AirSupportRequestScreensMediator>();
    // PENDING mediationBinder->Bind<DropPodRewardedScreensView>().To<DropPodRewardedScreensMediator>();
}

}  // namespace fb
