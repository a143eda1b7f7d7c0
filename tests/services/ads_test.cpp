#include "engine/core/assets.h"
#include "engine/platform/application.h"
#include "engine/platform/input.h"
#include "engine/scene/templates.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/entities/units/player_soldier.h"
#include "services/ads/exit_view.h"
#include "services/ads/main_scene_ad.h"
#include "services/ads/native_ads.h"
#include "services/envelope/hongbao_ctrl.h"
#include "services/hooks/ad_btn_refresh.h"
#include "services/hooks/ads_manager.h"
#include "services/hooks/debug_options.h"
#include "services/hooks/pages.h"
#include "services/hooks/rewards.h"
#include "services/sdk/local_ads.h"
#include "services/sdk/local_page.h"
#include "services/sdk/sdk_settings.h"
#include "tests/support/game_test.h"

namespace fb {
namespace {

using Manager = ZERodUvuvero;

class Ads : public GameTest {
protected:
    // Replaces the inherited set-up with nothing, so a test must boot through Start or
    // BootWithSettings before it touches the game.
    void SetUp() override {}

    /// Boots, and waits for the remote configuration.
    void Start(std::string_view settings) {
        BootWithSettings(settings);
        game->Run(0.2f);
    }
    /// A store with ads, and no timed one in the way.
    void StartWithAds() { Start(R"({"channel": "huawei", "remote": {"jg": 9999}})"); }

    static bool IsShowing(std::string_view place) { return Ky::LocalAds::Instance().IsShowing(place); }
    // A failed ASSERT in a helper leaves only the helper; the test that called it goes on.
    void Finish() { ASSERT_TRUE(game->Tap("Choice/Finish")); }
    void Skip() { ASSERT_TRUE(game->Tap("Choice/Skip")); }
    // Finishes the interstitials it asks for itself. A chain that the last one sets off is left
    // open for the caller.
    void Watch(int count) {
        for (int i = 0; i < count; ++i) {
            ASSERT_TRUE(Manager::showInterstitial(Manager::game_win));
            Finish();
        }
    }
    // Adds one answer when the ad reports back, true if the reward was earned. Nothing is added if
    // no ad was ready or the asker is gone by then.
    void AskForReward(Owner* asker) {
        Manager::showRewarded(Manager::power, asker, [this](bool isRewarded, bool) { answers.push_back(isRewarded); });
    }
    void PressBack() {
        // The key is down for one frame and up for the next, so two calls in a row count as two
        // presses.
        Input::PressKey(Key::Back);
        game->RunFrame();
        Input::ReleaseKey(Key::Back);
        game->RunFrame();
    }

    std::vector<bool> answers;
};

TEST_F(Ads, TheDefaultChannelGrantsAtOnceAndNeverGetsInTheWay) {
    Start("{}");
    AskForReward(&owner);
    // False means that no ad was shown, yet the callback still reports success, which gives the
    // second true.
    EXPECT_FALSE(Manager::showInterstitial(Manager::game_win, &owner, [&](bool ok) { answers.push_back(ok); }));
    EXPECT_EQ(answers, (std::vector{true, true}));

    Manager::instance->showOriginAds(Manager::kPanelPlace);
    // Twelve seconds outlast the default wait of 10 for the timed interstitial, so one that was
    // due would have stopped the time.
    EXPECT_FALSE(game->RunUntil([] { return Time::Scale() == 0; }, 12));
    EXPECT_FALSE(IsShowing("banner"));
    EXPECT_FALSE(IsShowing(Manager::kPanelPlace));
    EXPECT_FALSE(Manager::showADIcon);
}

TEST_F(Ads, TimeStandsStillUnderARewardedAdAndOnlyAFinishedOnePays) {
    StartWithAds();
    AskForReward(&owner);
    // The ad gets one frame to stop the time before the time is read.
    game->RunFrame();
    const float frozenAt = Time::Now();
    game->Run(1);
    Shot("ad_full_screen");
    EXPECT_EQ(Time::Now(), frozenAt);
    EXPECT_FALSE(Manager::showInterstitial(Manager::pause)) << "one ad at a time";
    Skip();
    EXPECT_EQ(Time::Scale(), 1);

    AskForReward(&owner);
    Finish();
    // With no ad ready, the third request adds no answer and leaves the time running, so two
    // answers remain: false for the skipped ad, true for the finished one.
    SdkSettings::Current().ads.ready = false;
    AskForReward(&owner);
    game->Run(1);
    EXPECT_EQ(answers, (std::vector{false, true}));
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(Ads, TheThirdWatchedInterstitialStartsAChainOfFour) {
    StartWithAds();
    // Two watched, one skipped and one more watched make three that count, which is the default
    // chain threshold.
    Watch(2);
    Manager::showInterstitial(Manager::game_win);
    Skip();
    EXPECT_EQ(Time::Scale(), 1) << "a skipped ad does not count";
    Watch(1);
    // Finishing one step brings up the next at once, so time stays stopped until the last one is
    // done.
    for (const char* place : {"activity_fail", "activity_win", "extra_win", "extra_fail"}) {
        EXPECT_TRUE(IsShowing(place)) << place;
        EXPECT_EQ(Time::Scale(), 0);
        Finish();
    }
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(Manager::cur_AD_count, 0);

    // The third ad leaves the first step of a new chain open, and that step is what Skip closes.
    Watch(3);
    Skip();
    EXPECT_FALSE(Manager::isLT) << "a skipped step ends the chain";

    // This is the second step, so the chain breaks after the first one is finished.
    SdkSettings::Current().places["activity_win"].ready = false;
    Watch(3);
    Finish();
    EXPECT_FALSE(Manager::isLT) << "and so does one that is not ready";
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(Ads, AnAdLeftOpenAcrossALevelChangeClosesCleanly) {
    StartWithAds();
    // The level itself asks, and it is replaced while the ad is open. The ad outlives it, but its
    // answer no longer reaches anyone.
    AskForReward(game->Level());
    SwitchToLevel(1);
    Finish();
    EXPECT_TRUE(answers.empty());
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_TRUE(Manager::isRewardedAvailable(Manager::power));
}

TEST_F(Ads, RemoteValuesApplyUpToTheFirstBadOne) {
    // The numbers are the interstitial wait, the chain threshold and the magnet and shield times,
    // with defaults 10, 3, 120 and 60. In the second case the wait comes from op, 40, and not from
    // jg, 30. Then "1.5" is no whole number, so xts keeps 120 and hd, which comes after it, keeps
    // 60. In the first case the space in " 5" does no harm.
    const std::pair<const char*, std::array<int, 4>> cases[] = {
        {R"({"remote": {"jg": 30, "lt": " 5", "xts": 7, "hd": 8}})", {30, 5, 7, 8}},
        {R"({"channel": "oppo2", "remote": {"jg": 30, "op": 40, "xts": "1.5", "hd": 8}})", {40, 3, 120, 60}},
        {R"({"remote": {"jg": "abc", "lt": 5}})", {10, 3, 120, 60}},
        {R"({"configFetched": false, "remote": {"jg": 30}})", {10, 3, 120, 60}},
    };
    for (const auto& [settings, expected] : cases) {
        // Booting again must also bring back the defaults, or the 40 of the second case would show
        // up in the third.
        Start(settings);
        EXPECT_EQ(
            (std::array{MainSceneAd::waitTime, Manager::AD_LT, MagnetReward::rewardTime, ShieldReward::rewardTime}),
            expected)
            << settings;
    }
}

TEST_F(Ads, TheBannerAndTheTimedInterstitialComeByThemselves) {
    Start(R"({"channel": "huawei", "remote": {"jg": 5}, "ads": {"outcome": "FAILED"}})");
    ASSERT_TRUE(game->RunUntil([] { return IsShowing("pause"); }, 5));
    const float first = Time::RealNow();
    EXPECT_TRUE(IsShowing("banner"));
    // Nobody taps here: the ad fails and gives the time back by itself.
    ASSERT_TRUE(game->RunUntil([] { return Time::Scale() == 1; }, 1.1f));
    ASSERT_TRUE(game->RunUntil([] { return IsShowing("pause"); }, 5));
    // The wait of 5 seconds runs from one showing to the next, including the time that the first
    // ad was up. It is measured in real time because game time stops under an ad.
    EXPECT_NEAR(Time::RealNow() - first, 5, 0.05f);
}

TEST_F(Ads, OppoOffersTagsInsteadAndGivesANewcomerAMinute) {
    const auto secondsUntilOffer = [this] {
        const float start = Time::RealNow();
        // The limit of 80 seconds lies above the longest expected wait of 70.
        EXPECT_TRUE(game->RunUntil([] { return MainSceneAd::instance->oppoRewardPanel->IsOpen(); }, 80));
        return Time::RealNow() - start;
    };
    Start(R"({"channel": "oppo"})");
    // The default wait of 10 seconds plus a newcomer's 60. After the restart the player is no
    // newcomer, and only the 10 remain.
    EXPECT_NEAR(secondsUntilOffer(), 70, 2);
    game->Run(1);
    Shot("ad_oppo_offer");
    EXPECT_EQ(log.Count("插屏pause"), 0);
    QuitAndBoot();
    EXPECT_NEAR(secondsUntilOffer(), 10, 2);
}

TEST_F(Ads, AnUnusableIconSwitchIsAskedForFourTimesAndLeavesTheIconsOn) {
    Start(R"({"remote": {"vlogo": 2}})");
    int settled = 0;
    Manager::OnGetADIconSwitch.Add(&owner, [&] { ++settled; });
    game->Run(13);
    EXPECT_EQ(TakeErrors().size(), 4u);
    // The listeners hear of the outcome once, after the last attempt, even though no usable value
    // came.
    EXPECT_EQ(settled, 1);
    EXPECT_TRUE(Manager::showADIcon);
}

TEST_F(Ads, EveryPollOfAButtonFollowsItsLatestPlace) {
    Start(R"({"channel": "huawei", "remote": {"jg": 9999}, "ads": {"ready": false}})");
    auto* poller = AdBtnRefresh::On(SceneObject::Create("Button"));
    std::string calls;
    // The first two calls each start a poll, and both polls report to the latest place and
    // callback. An empty place starts none and does not replace "b". So once "b" is ready its
    // callback runs twice, giving "bb".
    poller->StartCheckADReady("a", &owner, [&] { calls += 'a'; });
    poller->StartCheckADReady("b", &owner, [&] { calls += 'b'; });
    poller->StartCheckADReady("", &owner, [&] { calls += '-'; });
    game->Run(4);
    EXPECT_EQ(log.Count("ad_video_ready"), 0);
    // A setting for one place overrides the general one, which still says that no ad is ready.
    SdkSettings::Current().places["b"].ready = true;
    game->Run(7);
    EXPECT_EQ(calls, "bb");
    EXPECT_EQ(log.Count("ad_video_ready ad_pos=b"), 2);
}

TEST_F(Ads, TheExitViewCoversThePushAdAndLeavingQuits) {
    StartWithAds();
    game->Run(2);
    Manager::instance->showKyPushItem();
    // The first press opens the exit view under a full-screen ad, which Finish closes. The second
    // press finds the view already open and must not bring the ad back.
    PressBack();
    Finish();
    PressBack();
    Shot("ad_exit_view");
    EXPECT_FALSE(IsShowing("exit_game")) << "it opens once";
    EXPECT_FALSE(IsShowing("mini_video"));
    EXPECT_TRUE(IsShowing("load_msg"));

    ASSERT_TRUE(game->Tap("ExitView/Panel/Stay"));
    EXPECT_TRUE(IsShowing("mini_video"));
    EXPECT_FALSE(IsShowing("load_msg"));
    EXPECT_FALSE(Application::IsQuitRequested());

    // With ads off, no full-screen ad comes between the next press and the Leave button.
    DebugOptions::NoAds_ = true;
    PressBack();
    ASSERT_TRUE(game->Tap("ExitView/Panel/Leave"));
    EXPECT_TRUE(Application::IsQuitRequested());
}

TEST_F(Ads, AStoreWithAnExitDialogShowsItsOwn) {
    Start(R"({"hasExitDialog": true})");
    PressBack();
    EXPECT_FALSE(ExitView::IsShowing);
    ASSERT_TRUE(game->Tap("Confirm"));
    EXPECT_TRUE(Application::IsQuitRequested());
}

TEST_F(Ads, ANativeAdWaitsUntilItIsReady) {
    Start(R"({"channel": "huawei", "places": {"mini_video": {"ready": false}}})");
    Manager::instance->showKyPushItem();
    game->Run(0.5f);
    EXPECT_FALSE(IsShowing("mini_video"));
    // Without its own entry the place falls back to the general setting. The earlier request is
    // still waiting and is served in the next frame.
    SdkSettings::Current().places.clear();
    game->RunFrame();
    EXPECT_TRUE(IsShowing("mini_video"));
}

TEST_F(Ads, EachChannelKeepsOnlyItsOwnWidgets) {
    Start("{}");
    const std::pair<const char*, const char*> cases[] = {
        {"common", ""}, {"opposd", ""}, {"oppoml", "MoreGames Contact "}, {"vivosd", "Email "}};
    SdkSettings::Current().remote = {{"QQ", {"1"}}, {"Email", {"a@example.com"}}};
    for (const auto& [channel, expected] : cases) {
        SdkSettings::Current().channel = channel;
        SceneObject* widgets = Templates::Load("Edition/ChannelWidgets")->Instantiate();
        // The widgets of other channels need a moment to remove themselves.
        game->Run(0.1f);
        std::string kept;
        for (const SceneObject* widget : widgets->Children()) kept += widget->Name() + " ";
        EXPECT_EQ(kept, expected) << channel;
        // Only the vivosd row keeps this widget, so the address is checked there alone.
        if (const SceneObject* email = widgets->Find("Email")) {
            EXPECT_EQ(email->Require<Text>()->text, "反馈邮箱:a@example.com");
        }
    }
}

TEST_F(Ads, ABadSettingsFileStopsTheStartWithOneLine) {
    // These are broken syntax, a wrong top-level type, misspelt keys, an unknown outcome and
    // addresses that are refused. In the last one "localhost:1" is merely the user part before the
    // @, and the host is example.com.
    for (const char* settings :
         {"{", "[]", R"({"chanel": "oppo"})", R"({"remote": {"jgg": 1}})",
          R"({"places": {"pause": {"outcome": "MAYBE"}}})", R"({"addresses": {"time": "http://example.com"}})",
          R"({"addresses": {"time": "http://localhost:1@example.com/"}})"}) {
        try {
            BootWithSettings(settings);
            ADD_FAILURE() << settings;
        } catch (const DataError& error) {
            // The message has to name the file and fit on one line. An exception of another type
            // is not caught here and fails the test.
            const std::string line = error.what();
            EXPECT_NE(line.find("settings.json"), line.npos) << line;
            EXPECT_EQ(line.find('\n'), line.npos) << line;
        }
    }
    // Plain http is accepted for an address on this machine.
    EXPECT_NO_THROW(Start(R"({"addresses": {"time": "http://127.0.0.1:1/time"}})"));
    EXPECT_THROW(SdkSettings::Load(dataFolder.path / "missing.json"), DataError);
    for (const auto& example : std::filesystem::directory_iterator(TestAssetsFolder() / "../settings"))
        EXPECT_NO_THROW(SdkSettings::Load(example)) << example;
}

TEST_F(Ads, EveryPageOpensAndCloses) {
    Start("{}");
    // The pages come from the asset list, so a new page is tested without a change here.
    for (const std::string& path : Assets::List("Edition/Pages")) {
        const std::string name = std::filesystem::path(path).filename();
        LocalPage::Open(name);
        game->RunFrame();
        Shot("page_" + name);
        EXPECT_TRUE(game->Tap(name + "/Dialog/Panel/Close")) << name;
        EXPECT_FALSE(LocalPage::current);
    }
}

TEST_F(Ads, LeavingThroughTheExitViewSaves) {
    Start("{}");
    Carry(CurrencyType::DOG_TAG_YELLOW, 7);
    PressBack();
    ASSERT_TRUE(game->Tap("ExitView/Panel/Leave"));
    QuitAndBoot();
    EXPECT_EQ(game->Carried(CurrencyType::DOG_TAG_YELLOW), 7);
}

TEST_F(Ads, TheBackKeyGoesToTheSdksScreensFirst) {
    StartWithAds();
    AskForReward(&owner);
    // The key must not close the ad, or the reward would be lost; with a page open it closes the
    // page and does not bring up the exit view.
    PressBack();
    EXPECT_TRUE(IsShowing(Manager::power));
    Finish();
    EditionPages::OpenPrivacyPolicy();
    PressBack();
    EXPECT_FALSE(LocalPage::current);
    EXPECT_FALSE(ExitView::IsShowing);
}

TEST_F(Ads, AnEnvelopeThatOpensUnderAnAdStaysUnderIt) {
    StartWithAds();
    AskForReward(&owner);
    HongbaoStarter::HongbaoCtrl::isEnable = true;
    HongbaoStarter::HongbaoCtrl::ShowTixianWin(nullptr);
    game->Run(0.1f);
    // This tap gets through only if the envelope has not come to lie over the ad.
    Finish();
    EXPECT_TRUE(game->FindControl("Panel/Withdraw"));
}

TEST_F(Ads, OnlyThe4399ChannelWordsDecliningAsGivingUp) {
    for (const std::string channel : {"ad4399", "huawei"}) {
        // The raw strings supply the quotes around the name, for example {"channel": "huawei"}.
        Start(R"({"channel": ")" + channel + R"("})");
        // Damage equal to the full health kills the player at once, which brings up the offer to
        // revive.
        game->Player()->TakeDamage(game->Player()->Stats().maxHealth);
        game->Run(0.2f);
        const PointerTarget* decline = game->FindControl("Revive/Panel/Decline");
        ASSERT_TRUE(decline);
        // Both sides are truth values, so the wording must appear for ad4399 and must be absent
        // for huawei.
        EXPECT_EQ(decline->Object()->GetInChildren<Text>()->text == "放弃", channel == "ad4399");
    }
}

TEST_F(Ads, APublisherLinkShowsItsAddressIfItHasOne) {
    Start(R"({"addresses": {"publisherPages": {"home": "https://example.com"}}})");
    // No address is set for this name, so no page may open.
    EditionPages::OpenPublisherPage("youtube");
    EXPECT_FALSE(LocalPage::current);
    EditionPages::OpenPublisherPage("home");
    EXPECT_TRUE(LocalPage::current->Object()->FindDescendant("Body")->Require<Text>()->text.ends_with("example.com"));
}

}  // namespace
}  // namespace fb
