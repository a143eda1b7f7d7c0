/*
 * Registers the HUD's screens with the UI context by pairing view types with mediator types in the
 * inherited `mediationBinder`. The base context's bindings go in first, then the sixteen pairs
 * listed here. This code names types only and constructs neither views nor mediators itself.
 */
#include "game/core/contexts/ui_context.h"

#include "framework/views/mediation_binder.h"
#include "game/presentation/screens/control_screens.h"
#include "game/presentation/screens/fade_screen.h"
#include "game/presentation/screens/guidance_screens.h"
#include "game/presentation/screens/plane_bomb_screen.h"
#include "game/presentation/screens/player_currency_screen.h"
#include "game/presentation/screens/player_health_bar_screen.h"
#include "game/presentation/screens/rank_screens.h"
#include "game/presentation/screens/rate_us_screen.h"
#include "game/presentation/screens/reward_screens.h"
#include "game/presentation/screens/settings_screen.h"
#include "game/presentation/screens/special_item_progress_mediator.h"
#include "game/presentation/screens/special_item_progress_view.h"
#include "game/presentation/screens/war_progress_screen.h"

namespace fb {

void UIContext::mapBindings() {
    // An override replaces the base version, so this call is what keeps the bindings that
    // `BaseUIContext` makes; without it only the pairs below would be registered.
    BaseUIContext::mapBindings();

    // Both types are template arguments, so a misspelt one stops the build. A left-out line does
    // not: the program still compiles, and this function then gives that view no mediator. A new
    // screen therefore needs its header included above and one line here. No view is listed twice.
    mediationBinder->Bind<JoystickScreensView>().To<JoystickScreensMediator>();
    mediationBinder->Bind<ChargeButtonScreensView>().To<ChargeButtonScreensMediator>();
    mediationBinder->Bind<PlayerHealthBarScreensView>().To<PlayerHealthBarScreensMediator>();
    mediationBinder->Bind<RankUpgradeProgressScreensView>().To<RankUpgradeProgressScreensMediator>();
    mediationBinder->Bind<PlayerCurrencyScreensView>().To<PlayerCurrencyScreensMediator>();
    mediationBinder->Bind<RankUpgradedScreensView>().To<RankUpgradedScreensMediator>();
    mediationBinder->Bind<WarProgressScreensView>().To<WarProgressScreensMediator>();
    mediationBinder->Bind<FadeScreensView>().To<FadeScreensMediator>();
    mediationBinder->Bind<SpecialItemProgressScreensView>().To<SpecialItemProgressScreensMediator>();
    mediationBinder->Bind<LocationIndicatorScreensView>().To<LocationIndicatorScreensMediator>();
    mediationBinder->Bind<PlaneBombScreensView>().To<PlaneBombScreensMediator>();
    mediationBinder->Bind<CaptureEnemyFlagHintScreensView>().To<CaptureEnemyFlagHintScreensMediator>();
    mediationBinder->Bind<RateUsScreensView>().To<RateUsScreensMediator>();
    mediationBinder->Bind<SettingsScreensView>().To<SettingsScreensMediator>();
    mediationBinder->Bind<AirSupportRequestScreensView>().To<AirSupportRequestScreensMediator>();
    mediationBinder->Bind<DropPodRewardedScreensView>().To<DropPodRewardedScreensMediator>();
}

}  // namespace fb
