/*
 * Follows the red envelope from its offer to the cash-out window: when it is offered, that a claim
 * happens once and is kept, and that a withdrawal is refused. Tests boot with their own channel
 * and remote settings, tap through the windows and read the balance, the tip and the log. The
 * stored record links one boot to the next, so whether an envelope is offered also depends on what
 * was saved before.
 */
#include "engine/platform/input.h"
#include "engine/scene/templates.h"
#include "engine/scene/world.h"
#include "engine/storage/preferences.h"
#include "services/ads/exit_view.h"
#include "services/envelope/hongbao_widgets.h"
#include "services/envelope/hongbao_windows.h"
#include "services/hooks/panels.h"
#include "services/sdk/local_page.h"
#include "tests/support/game_test.h"

namespace fb::HongbaoStarter {
namespace {

constexpr std::string_view kEnabled = R"({"channel": "opposd", "remote": {"hbsh": 1, "jg": 999}})";

class RedEnvelope : public GameTest {
protected:
    static bool IsOffered() { return HongbaoUIs::inst()->isShowing<HongbaoWin>(); }
    // Precondition: the cash-out window is open.
    static std::string Balance() { return World::FindComponent<TixianWin>()->txtAmount->text; }
    void Tap(std::string_view control) {
        ASSERT_TRUE(game->Tap(control)) << control;
        game->RunFrame();
    }
};

TEST_F(RedEnvelope, IsOfferedOnlyOnItsChannelAndOnlyWhenSwitchedOn) {
    // The remote value is trimmed before it is judged, so " 1 " switches the offer on and " " does
    // not. Without a fetched configuration the remote value has no effect, while a buyUser id of
    // "default" still brings the offer.
    const std::pair<std::string_view, bool> cases[] = {
        {"{}", false},
        {R"({"remote": {"hbsh": 1}})", false},
        {R"({"channel": "opposd"})", false},
        {R"({"channel": "opposd", "remote": {"hbsh": " "}})", false},
        {R"({"channel": "opposd", "remote": {"hbsh": " 1 "}})", true},
        {R"({"channel": "opposd", "configFetched": false, "remote": {"hbsh": 1}})", false},
        {R"({"channel": "opposd", "configFetched": false, "ids": {"buyUser": "default"}})", true},
    };
    for (const auto& [settings, isOffered] : cases) {
        BootWithSettings(settings);
        EXPECT_EQ(IsOffered(), isOffered) << settings;
        EditionPanels::ShowStartPanel();
        game->RunFrame();
        // Nothing has been claimed yet, so the title has no cash-out button even where the
        // envelope is offered.
        EXPECT_FALSE(GameSession::FindControl("Start/CashOut")) << settings;
    }
}

TEST_F(RedEnvelope, IsClaimedOnceAndNeverPaidOut) {
    BootWithSettings(kEnabled);
    Shot("envelope");
    Input::PressKey(Key::Back);
    game->RunFrame();
    EXPECT_FALSE(ExitView::IsShowing);

    Tap("Card/Claim");
    EXPECT_EQ(Balance(), "8.88元");
    Shot("cash-out");
    Tap("Panel/Withdraw");
    game->Run(1.8f);
    EXPECT_EQ(World::FindComponent<HongbaoFloatTips>()->txtMsg->text, "余额不足30元");
    Shot("cash-out-refused");
    // The tip is still there at 1.8 s and gone at 2.7 s.
    game->Run(0.9f);
    EXPECT_FALSE(World::FindComponent<HongbaoFloatTips>());

    Tap("Panel/Description");
    EXPECT_TRUE(World::FindComponent<LocalPage>());
    EXPECT_FALSE(GameSession::FindControl("Panel/Withdraw")) << "The explanation lies over the window";

    Boot();  // Without quitting: the claim was flushed.
    EXPECT_FALSE(IsOffered());
    EditionPanels::ShowStartPanel();
    game->Run(0.2f);
    Shot("title-with-envelope");
    int returns = 0;
    World::FindComponent<ButtonTixian>()->onBackFromTixianWin.Add(&owner, [&] { ++returns; });
    Tap("Start/CashOut");
    EXPECT_EQ(Balance(), "8.88元");
    Tap("CashOut/Panel/Close");
    EXPECT_EQ(returns, 1);
}

TEST_F(RedEnvelope, ARecordThatDoesNotParseCountsAsAbsent) {
    // The first text is not valid JSON. The second is, and says that the envelope was taken, but
    // its amount is not a number, which voids the whole record.
    for (const char* stored : {"{oops", R"({"gotNewUserHongbao": true, "hongbaoAmount": "x"})"}) {
        Preferences::SetString(HongbaoData::SAVE_KEY, stored);
        Preferences::Save();
        BootWithSettings(kEnabled);
        EXPECT_TRUE(IsOffered()) << stored;
    }
}

TEST_F(RedEnvelope, TheBenchFetchesForItselfAndHearsBackAfterBothWindows) {
    // No channel is set, so the ordinary start makes no offer and the one seen here comes from the
    // bench.
    BootWithSettings(R"({"remote": {"hbsh": 1}})");
    Templates::Load("Edition/HongbaoBench")->Instantiate();
    ASSERT_TRUE(game->RunUntil(IsOffered, 1));
    game->RunFrame();
    Tap("Card/Claim");
    EXPECT_EQ(log.Count("the check is over"), 0);
    Tap("CashOut/Panel/Close");
    EXPECT_EQ(log.Count("the check is over"), 1);
}

}  // namespace
}  // namespace fb::HongbaoStarter
