/*
 * Adds the screens' view classes to the component registry that the caller passes in. The list is
 * kept by hand: a new view has to be included above and named in one of the calls below. Mediators
 * are not added here.
 */
#include "game/presentation/screens/screen_types.h"

#include "game/presentation/screens/control_screens.h"
#include "game/presentation/screens/fade_screen.h"
#include "game/presentation/screens/flourishes.h"
#include "game/presentation/screens/guidance_screens.h"
#include "game/presentation/screens/plane_bomb_screen.h"
#include "game/presentation/screens/player_currency_screen.h"
#include "game/presentation/screens/player_health_bar_screen.h"
#include "game/presentation/screens/rank_screens.h"
#include "game/presentation/screens/rate_us_screen.h"
#include "game/presentation/screens/reward_screens.h"
#include "game/presentation/screens/settings_screen.h"
#include "game/presentation/screens/special_item_progress_view.h"
#include "game/presentation/screens/war_progress_screen.h"

namespace fb {

void AddScreenTypes(ComponentTypes& types) {
    types.Add<JoystickScreensView, ChargeButtonScreensView, FadeScreensView>();
    types.Add<PlayerHealthBarScreensView, PlayerCurrencyScreensView, WarProgressScreensView>();
    types.Add<RankUpgradedScreensView, RankUpgradeProgressScreensView>();
    types.Add<SpecialItemProgressScreensView, PlaneBombScreensView>();
    types.Add<LocationIndicatorScreensView, CaptureEnemyFlagHintScreensView>();
    types.Add<AirSupportRequestScreensView, DropPodRewardedScreensView>();
    types.Add<SettingsScreensView, RateUsScreensView>();
    // These two are not screen views but separate components, so they are listed by themselves
    // after the views.
    types.Add<PopIn, Throb>();
}

}  // namespace fb
