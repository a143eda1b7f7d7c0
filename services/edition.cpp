/*
 * Resets the edition's static state and registers its component types with the engine. Statics
 * outlive scenes and would carry values from one run into the next, so ResetEdition goes through
 * the services one by one and then loads the settings. A new service with static state needs a
 * line there, and a new component a place in AddEditionTypes.
 */
#include "services/edition.h"

#include "engine/platform/application.h"
#include "services/ads/ad_icons.h"
#include "services/ads/channel_widgets.h"
#include "services/ads/exit_view.h"
#include "services/ads/main_scene_ad.h"
#include "services/ads/native_ads.h"
#include "services/ads/studio_ads.h"
#include "services/audio/audio_mrg.h"
#include "services/behaviours/authoring_aids.h"
#include "services/behaviours/ui_animations.h"
#include "services/clock/game_time_controller.h"
#include "services/debug/debug_options_model.h"
#include "services/debug/performance_tool.h"
#include "services/envelope/hongbao_widgets.h"
#include "services/envelope/hongbao_windows.h"
#include "services/hooks/ad_btn_refresh.h"
#include "services/hooks/ads_manager.h"
#include "services/hooks/debug_options.h"
#include "services/hooks/rewards.h"
#include "services/panels/panel_base.h"
#include "services/panels/qel_ui_manager.h"
#include "services/panels/revive_panel.h"
#include "services/panels/start_panel.h"
#include "services/panels/tag_reward_panels.h"
#include "services/power_ups/game_tip.h"
#include "services/power_ups/magnet_building_mono.h"
#include "services/power_ups/mount_buttons.h"
#include "services/power_ups/timed_buttons.h"
#include "services/sdk/local_page.h"
#include "services/sdk/porting_sdk.h"
#include "services/sdk/sdk_settings.h"
#include "services/sdk/studio_sdk.h"
#include "services/shop/plane_upgrade_panel.h"

namespace fb {

// Handles and listeners need no reset: they end with what they belong to.
void ResetEdition() {
    ResetRewards();
    ZERodUvuvero::ResetStatics();
    MainSceneAd::ResetStatics();
    KYPushItem::popWindowsNum = 0;
    OriginAdsRect::isShowing = false;
    ExitView::IsShowing = false;
    // Clears the day's times; they stay empty until InitData runs.
    GameTimeController::ResetStatics();
    AudioMrg::ResetStatics();
    DebugOptions::ResetStatics();
    PlaneUpgradeButton::hasClick = false;
    // Drops the loaded balance from memory but not from the preferences, so the next use reads the
    // saved one again.
    HongbaoStarter::ResetStatics();
    DebugOptionsModel::makeFriendlySoldiersOverPowered = false;
    AdManager::ResetStatics();
    Norvik::Reset();
    // PlatformUtil::GetGameConfigs installs this callback again with each fetch.
    Ky::CoreManager::getGameConfigCallFun = nullptr;

    // If loading throws, the statics above are already reset and the previous settings remain in
    // place, because the assignment is not reached.
    SdkSettings::Current() = SdkSettings::Load(Application::SettingsFile());
}

void AddEditionTypes(ComponentTypes& types) {
    // Only components belong in these lists. DebugOptionsModel, for one, is missing because it is
    // injected and not placed on an object.
    types.Add<ZERodUvuvero, MainSceneAd, AdBtnRefresh, KYPushItem, OriginAdsRect, RefreshADIcon, RefreshAdIconText>();
    types.Add<CommonChannelSetting, OppoChannelSetting, Channel4399Setting, VivoEmailAddressText, MoreGameBtn>();
    types.Add<ExitView, ExitDetector, VadoDoraDebugButton, LocalPage>();
    types.Add<GameTimeController, AudioMrg, ButtonSound>();
    types.Add<DebugPanel, PerformanceToolManager, PerformanceOverlay, Rotate2D, UISpritesAnimation>();
    types.Add<NewConfigInit, TestConfig, SectionHolder, SectionStart, DropPoint>();
    types.Add<PowerUpBar, PowerBtn, ShieldBtn, HorseBtn, PodBtn, MagnetBtn, MagnetBuildingMono, GameTip>();
    types.Add<QelUIManager, StartPanel, RevivePanel, CoinRewardPanel, OppoRewardPanel, PanelBase>();
    types.Add<PlaneUpgradePanel, PlaneUpgradeButton, PlaneUpgradeProgressList>();

    using namespace HongbaoStarter;
    // The directive above brings in the red envelope's names. It comes last so that the earlier
    // lists are looked up without them.
    types.Add<HongbaoUIs, HongbaoWin, TixianWin, HongbaoFloatTips, ButtonTixian, FingerClick, Test>();
}

}  // namespace fb
