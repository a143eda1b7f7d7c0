/*
 * Opens the settings, rating and guidance screens in a running game and works them by taps, as a
 * player would. The dialog tests follow each choice to its effect: the audio and haptics state,
 * the ad, the reported rating. The guidance tests compare lines, arrows and wording with the world
 * and the level's progress. Waits between the steps matter, as some screens close or accept a tap
 * only after a set time.
 */
#include "engine/audio/audio_system.h"
#include "engine/camera/camera.h"
#include "engine/platform/haptics.h"
#include "engine/platform/input.h"
#include "engine/render/markings.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/core/records/building_vo.h"
#include "game/core/records/runtime_level_data_vo.h"
#include "game/core/signals/ui_signals.h"
#include "game/entities/units/player_soldier.h"
#include "game/presentation/screens/guidance_screens.h"
#include "game/presentation/screens/rate_us_screen.h"
#include "game/presentation/screens/settings_screen.h"
#include "services/sdk/local_ads.h"
#include "services/sdk/local_page.h"
#include "tests/game/screens/screen_test.h"

namespace fb {
namespace {

class Dialogs : public ScreenTest {
protected:
    // An ASSERT that fails in here ends only this helper, and the calling test runs on.
    void OpenSettings() {
        ASSERT_TRUE(game->Tap(Screen<SettingsScreensView>()->settingsButton));
        game->Run(0.3f);
    }

    // The point lies near a corner, outside the panels that the tests open, and the short run lets
    // the tap take effect.
    void TapBackground() {
        Input::Tap({30, 30});
        game->Run(0.05f);
    }
};

TEST_F(Dialogs, TheSwitchesActAtOnceAndSurviveARestart) {
    OpenSettings();
    ASSERT_TRUE(game->Tap("Sound/Switch"));
    EXPECT_EQ(AudioSystem::MasterVolume(), 0);
    Shot("settings");
    ASSERT_TRUE(game->Tap("Haptics/Switch"));
    EXPECT_FALSE(Haptics::IsEnabled());
    EXPECT_FALSE(CanTap("Stick"));
    TapBackground();
    EXPECT_TRUE(CanTap("Stick"));

    // The saved choices must already hold before the panel is opened again. The tap that follows
    // then turns the sound on, which shows that it came back switched off.
    QuitAndBoot();
    const auto settings = Screen<SettingsScreensView>();
    EXPECT_EQ(settings->soundButton->GetImage()->sprite, settings->offSprite);
    EXPECT_FALSE(Haptics::IsEnabled());
    OpenSettings();
    ASSERT_TRUE(game->Tap("Sound/Switch"));
    EXPECT_EQ(AudioSystem::MasterVolume(), 1);

    ASSERT_TRUE(game->Tap("Panel/Privacy"));
    EXPECT_TRUE(World::FindComponent<LocalPage>());
}

TEST_F(Dialogs, TheSettingsAdGoesWithThePanelHoweverThatGoes) {
    BootWithSettings(R"({"channel": "vivo"})");
    const auto isAdShowing = [] { return Ky::LocalAds::Instance().IsShowing("load_msg"); };
    OpenSettings();
    Shot("settings_with_ad");
    ASSERT_TRUE(isAdShowing());
    ASSERT_TRUE(game->Tap(Screen<SettingsScreensView>()->closeButton));
    EXPECT_FALSE(isAdShowing());

    OpenSettings();
    ASSERT_TRUE(isAdShowing());
    // Takes the screen away without its close button. The ad has to go on this path too, within
    // one frame.
    ScreenSignalsExt::Clear(game->Get<ScreenSignals>(), ScreenKeys::kSettings);
    game->RunFrame();
    EXPECT_FALSE(isAdShowing());
}

TEST_F(Dialogs, RatingReportsTheChosenStarsAndTheBackgroundClosesOnlyAfterAWhile) {
    std::vector<int> ratings;
    const Connection listener = game->Get<UISignals>().RateUs.Connect(&owner, [&](int n) { ratings.push_back(n); });
    Open(ScreenKeys::kRateUs);
    game->Run(0.3f);
    ASSERT_TRUE(game->Tap("Star2/Gold"));
    Shot("rate_us");
    ASSERT_TRUE(game->Tap("Panel/Rate"));

    Open(ScreenKeys::kRateUs);
    game->Run(2);
    // A reopened screen starts at four stars again and does not keep the two chosen before.
    EXPECT_EQ(Screen<RateUsScreensView>()->rateAmount, 4);
    TapBackground();
    EXPECT_TRUE(Screen<RateUsScreensView>());
    game->Run(1);
    TapBackground();
    EXPECT_FALSE(Screen<RateUsScreensView>());
    // Closing by the background reports nothing, so the one rating is from the first visit.
    EXPECT_EQ(ratings, std::vector{2});
}

using Guidance = ScreenTest;

TEST_F(Guidance, TheIndicatorLeadsFromThePlayerToItsTargetForItsTime) {
    game->Run(3);  // The tutorial's first arrow would replace this one.
    Shot("first_arrow");
    SceneObject* tent = game->Building("Tent1")->gameObjectRef;
    Open(ScreenKeys::kLocationIndicator,
         IndicateLocationArgs{.from = game->Player()->Object(), .to = tent, .selfDestroyAfter = 5, .message = "帐篷"});
    game->Steer(kRight);
    game->Run(0.5f);
    const auto indicator = Screen<LocationIndicatorScreensView>();
    EXPECT_EQ(indicator->message->text, "帐篷");
    const Vec3 lift = indicator->tmpPos;
    // The line runs from the target to the player, both raised by the same offset. He is still
    // walking, so his end has to be kept up to date.
    EXPECT_EQ(indicator->line->positions, (std::vector{tent->Position() + lift, game->PlayerPosition() + lift}));
    const Vec2 aboveTent = Vec2(Camera::Main()->WorldToScreenPoint(tent->Position())) + Vec2(0, 50);
    EXPECT_LT(glm::distance(Vec2(indicator->arrowPointRoot->Position()), aboveTent), 0.1f);

    game->Halt();
    // The half second above and these 4.3 make 4.8, just short of the five allowed. The next 0.3
    // pass the limit.
    game->Run(4.3f);
    EXPECT_TRUE(indicator);
    game->Run(0.3f);
    EXPECT_FALSE(indicator);
}

TEST_F(Guidance, WithoutAStartTheIndicatorShowsOnlyItsMessage) {
    game->Run(3);
    // The start is left unset, and that alone turns off the line and the arrow.
    IndicateLocationArgs args;
    args.to = game->Building("Tent1")->gameObjectRef;
    args.message = "帐篷";
    Open(ScreenKeys::kLocationIndicator, args);
    const auto indicator = Screen<LocationIndicatorScreensView>();
    EXPECT_EQ(indicator->message->text, "帐篷");
    EXPECT_FALSE(indicator->line->IsEnabled());
    EXPECT_FALSE(indicator->arrowPointRoot->IsActive());
}

TEST_F(Guidance, TheFlagHintIsWordedForTheSection) {
    Open(ScreenKeys::kCaptureEnemyFlagHint);
    EXPECT_EQ(Screen<CaptureEnemyFlagHintScreensView>()->hintText->text, "替换旗帜");

    // The last section has its own wording. With three sections this sets index 2, and the hint is
    // opened again to pick up the change.
    game->Progress().currentSectionIndex = game->Progress().sectionCount() - 1;
    Open(ScreenKeys::kCaptureEnemyFlagHint);
    game->Run(1);
    Shot("flag_hint");
    EXPECT_EQ(Screen<CaptureEnemyFlagHintScreensView>()->hintText->text, "替换敌人的旗帜");
}

}  // namespace
}  // namespace fb
