/*
 * Plays whole game sessions and checks what the pop-up panels do to the time scale, the carried
 * tags and the player. A test sets up a situation with the fixture's helpers, lets game seconds
 * pass, taps controls by their path and reads the result from panel singletons, models and the
 * log. One fixture covers the title, the revive and the reward offers, and the other opens the
 * plane shop on level index 3. Waits are chosen to fall just before or just after a delay, so
 * changing one shifts what the later steps meet.
 */
#include "engine/camera/camera.h"
#include "engine/platform/input.h"
#include "engine/scene/world.h"
#include "engine/time/clock.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/core/models/player_model.h"
#include "game/core/models/runtime_level_data_model.h"
#include "game/core/records/building_vo.h"
#include "game/entities/units/player_soldier.h"
#include "services/hooks/rewards.h"
#include "services/panels/qel_ui_manager.h"
#include "services/panels/start_panel.h"
#include "services/panels/tag_reward_panels.h"
#include "services/power_ups/game_tip.h"
#include "services/shop/plane_upgrade_panel.h"
#include "tests/support/game_test.h"

namespace fb {
namespace {

constexpr CurrencyType kGrey = CurrencyType::DOG_TAG_GREY;
constexpr CurrencyType kYellow = CurrencyType::DOG_TAG_YELLOW;

class Panels : public GameTest {
protected:
    // Takes the full maximum health in one hit, then gives the game 0.2 s to react, which is
    // enough for the revive offer to be on screen.
    void Die() {
        game->Player()->TakeDamage(game->Player()->Stats().maxHealth);
        game->Run(0.2f);
    }
    size_t TagsOnTheGround() const {
        const auto tags = game->Get<IRuntimeLevelDataModel>().groundedDogTags()->GetAllGroundedDogTags();
        return tags ? tags->size() : 0;
    }
    /// Steps onto the first tent's pad with no tags, once the cooldown that the start began is over.
    void StandOnAPadEmptyHanded() {
        // Eleven seconds outlast the ten of the cooldown. Adding the negative of the grey count
        // brings it to zero, while yellow tags are left as they are.
        game->Run(11);
        Carry(kGrey, -game->Carried(kGrey));
        Teleport(Area("Tent1", InteractableType::UPGRADE_AREA));
        game->Run(1);
    }
    static CoinRewardPanel& CoinOffer() { return *QelUIManager::instance->coinRewardPanel; }
};

TEST_F(Panels, TheTitleCoversEveryControlUntilItIsTappedAndThenReportsTheLevel) {
    // The old session is destroyed before the new one is constructed. With the assignment alone
    // both would exist for a moment, since the right-hand side is built first.
    game.reset();
    game = std::make_unique<GameSession>(options);
    game->Run(2.5f);
    Shot("title");
    EXPECT_FALSE(GameSession::FindControl("Buttons/Power"));

    const int reports = log.Count("--OnLevelStart level:1");
    ASSERT_TRUE(game->PressStart());
    EXPECT_FALSE(StartPanel::instance->IsShowing());
    EXPECT_EQ(log.Count("--OnLevelStart level:1"), reports + 1);
    EXPECT_TRUE(GameSession::FindControl("Buttons/Power"));
}

TEST_F(Panels, TheTitleBetweenLevelsOutlastsTheWalkThatTookTheLastFlagAndGoesAtATap) {
    // Looks the flag up on each call, because the loop below moves on to another section each time
    // round.
    const auto flag = [&] { return Units(PoolKey::Flag_Enemy_1).at(0)->gameObjectRef; };
    while (!game->Progress().isThisLastSection()) {
        const int section = game->Progress().currentSectionIndex;
        KillAllEnemies();
        Teleport(flag()->Position() - 1.2f * kForward);
        // A higher section index alone is not enough to go on: the status must be back to idle
        // before the next round teleports the player.
        ASSERT_TRUE(game->RunUntil(
            [&] { return game->Progress().currentSectionIndex > section && game->Status() == GameStatus::ON_IDLE; },
            40));
    }
    KillAllEnemies();
    SetLevel("RankArea", 2);
    game->Run(7);
    Teleport(flag()->Position() - 5.f * kForward);

    // The thumb never lifts: it pushes towards the flag, rests within the stick's dead zone while the flag goes up,
    // and pushes on when it is taken, never quite still.
    const Vec2 thumb = Input::ScreenSize() * Vec2{0.5f, 0.4f};
    const Handle<SceneObject> pole = flag();
    float wiggle = 0;
    // The condition doubles as the hook that moves the pointer. The pointer sits on a circle of
    // radius jitter around a point push pixels from the thumb: with 100 and 40 it stays 60 to 140
    // from where it was pressed, with 0 and 5 it stays within 5.
    const auto drag = [&](float push, float jitter, float seconds, const GameSession::Condition& isDone) {
        return game->RunUntil(
            [&] {
                Vec2 way{0, 1};
                // Once the pole or the player is gone the direction falls back to {0, 1}, so
                // dragging can go on after the flag is taken.
                if (pole && game->Player()) {
                    const Camera& camera = *Camera::Main();
                    way =
                        camera.WorldToScreenPoint(pole->Position()) - camera.WorldToScreenPoint(game->PlayerPosition());
                }
                wiggle += 0.3f;
                Input::MovePointer(thumb + push * Normalized(way) + jitter * Vec2{std::cos(wiggle), std::sin(wiggle)});
                return isDone();
            },
            seconds);
    };
    const auto isShown = [] { return StartPanel::instance->IsShowing(); };
    Input::PressPointer(thumb);
    ASSERT_TRUE(drag(100, 40, 5, [&] { return Distance(game->PlayerPosition(), pole->Position()) < 1; }));
    ASSERT_TRUE(drag(0, 5, 5, [&] { return HasFlag(game->Status(), GameStatus::Blocked); })) << "the flag stayed";
    ASSERT_TRUE(drag(100, 40, 10, isShown));
    const float shownAt = Time::RealNow();
    drag(100, 40, 0.3f, [] { return false; });
    Input::ReleasePointer();
    game->RunFrame();
    EXPECT_TRUE(StartPanel::instance->IsShowing()) << "a press that began before it came closed it";

    Input::Tap(thumb);
    game->RunFrame();
    EXPECT_TRUE(StartPanel::instance->IsShowing()) << "a tap the moment it came closed it";

    // Waits only for the rest of the first second since the title came up: if 0.35 s have passed,
    // it runs another 0.65 s. The checks after this point show that a tap then counts, but a drag
    // still does not.
    game->Run(shownAt + 1 - Time::RealNow());
    Shot("title-between-levels");
    Input::PressPointer(thumb);
    drag(100, 40, 1.5f, [] { return false; });
    Input::ReleasePointer();
    game->RunFrame();
    EXPECT_TRUE(StartPanel::instance->IsShowing()) << "a drag over it closed it";

    const int reports = log.Count("--OnLevelStart level:2");
    ASSERT_TRUE(game->PressStart());
    EXPECT_FALSE(StartPanel::instance->IsShowing());
    EXPECT_EQ(log.Count("--OnLevelStart level:2"), reports + 1);
    EXPECT_EQ(game->Get<IPlayerModel>().currentLevelIndex(), 1);
}

TEST_F(Panels, AReviveDropsTheTagsAndStandsThePlayerUpAtHomeWithPower) {
    const Vec3 home = game->PlayerPosition();
    // Dying about 12 units away from home gives the later check, within 0.5 of home, something to
    // prove.
    Teleport(home + Vec3{-3, 0, 12});
    Carry(kGrey, 3);
    Carry(kYellow, 2);
    // The total before death. All of it must lie on the ground afterwards, so none is lost or
    // added.
    const size_t tags = TagsOnTheGround() + game->Carried(kGrey) + game->Carried(kYellow);
    Die();
    EXPECT_EQ(Time::Scale(), 0);
    Shot("revive");

    ASSERT_TRUE(game->Tap("Revive/Panel/Take"));
    EXPECT_EQ(Time::Scale(), 1);
    game->Run(1.8f);
    EXPECT_TRUE(game->Player()->IsDead());
    EXPECT_EQ(game->Carried(kGrey) + game->Carried(kYellow), 0);
    EXPECT_EQ(TagsOnTheGround(), tags);

    // The player is still dead at 1.8 s and alive at 2.2 s after the tap, which brackets the
    // moment of revival.
    game->Run(0.4f);
    EXPECT_FALSE(game->Player()->IsDead());
    EXPECT_LT(Distance(game->PlayerPosition(), home), 0.5f);
    EXPECT_TRUE(PowerReward::isRewarding);
    EXPECT_TRUE(game->Player()->playerPowerEffect->IsActive());
}

TEST_F(Panels, AfterASkippedAdTheReviveOfferStaysAndGivingUpIsAnOrdinaryDeath) {
    BootWithSettings(R"({"channel": "huawei", "remote": {"jg": 999, "vlogo": 1}})");
    Die();
    Shot("revive-with-ads");
    ASSERT_TRUE(game->Tap("Revive/Panel/Take"));
    ASSERT_TRUE(game->Tap("Choice/Skip"));
    // Longer than the 2.2 s in which an accepted revive takes effect, so a dead player here means
    // that the skipped ad granted nothing.
    game->Run(3);
    EXPECT_TRUE(game->Player()->IsDead());

    ASSERT_TRUE(game->Tap("Revive/Panel/Decline"));
    game->Run(2.2f);
    EXPECT_FALSE(game->Player()->IsDead());
    EXPECT_FALSE(PowerReward::isRewarding);
}

TEST_F(Panels, AReviveOfferGoesWithItsLevel) {
    Die();
    SwitchToLevel(1);
    EXPECT_FALSE(GameSession::FindControl("Revive/Panel/Take"));
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(game->Player()->IsDead());
}

TEST_F(Panels, TheCoinOfferComesFromTheThirdLevelOnAndPaysTheMissingColour) {
    SwitchToLevel(1);
    StandOnAPadEmptyHanded();
    EXPECT_FALSE(CoinOffer().isShowing);

    SwitchToLevel(2);
    StandOnAPadEmptyHanded();
    ASSERT_TRUE(CoinOffer().isShowing);
    EXPECT_EQ(CoinOffer().numText->text, "x50");
    EXPECT_EQ(Time::Scale(), 1);
    Shot("coin-offer");
    Teleport(game->PlayerPosition() + Vec3{0, 0, -30});
    game->Run(0.2f);
    ASSERT_TRUE(game->Tap("CoinReward/Panel/Take"));
    EXPECT_EQ(game->Carried(kGrey), 50);

    game->Run(11);
    EditionPanels::OpenCoinRewardPanel(/*isYellow=*/true);
    game->RunFrame();
    ASSERT_TRUE(game->Tap("CoinReward/Panel/Take"));
    EXPECT_EQ(game->Carried(kYellow), 30);
}

TEST_F(Panels, ADeclinedCoinOfferStaysAwayUntilTenSecondsAfterLeavingThePad) {
    SwitchToLevel(2);
    const Vec3 home = game->PlayerPosition();
    StandOnAPadEmptyHanded();
    ASSERT_TRUE(game->Tap("CoinReward/Panel/Decline"));
    // Fifteen seconds exceed the cooldown, yet nothing comes while the player has not stepped off
    // the pad.
    game->Run(15);
    EXPECT_FALSE(CoinOffer().isShowing);

    Teleport(home);
    // The wait counts from the step off the pad: 0.2 + 9 = 9.2 s is too early, and 2 s more make
    // 11.2.
    game->Run(0.2f);
    Teleport(Area("Tent1", InteractableType::UPGRADE_AREA));
    game->Run(9);
    EXPECT_FALSE(CoinOffer().isShowing);
    game->Run(2);
    EXPECT_TRUE(CoinOffer().isShowing);
}

TEST_F(Panels, TheOppoGiftPaysTenAndOnlyItsButtonBringsAnInterstitial) {
    BootWithSettings(R"({"channel": "oppo", "remote": {"op": 2}})");
    const auto* gift = World::FindComponents<OppoRewardPanel>(Inactive::Include).at(0);
    const auto carried = [&] { return game->Carried(kGrey) + game->Carried(kYellow); };
    const int before = carried();

    ASSERT_TRUE(game->RunUntil([&] { return gift->isShowing; }, 63));
    EXPECT_EQ(Time::Scale(), 0);
    game->Run(0.6f);
    ASSERT_TRUE(game->Tap("OppoReward/Backdrop"));
    game->Run(1.5f);
    EXPECT_EQ(carried(), before + 10);
    EXPECT_FALSE(GameSession::FindControl("Choice/Finish"));

    game->Run(2.5f);
    ASSERT_TRUE(game->Tap("Choice/Finish"));
    game->Run(0.2f);
    Shot("oppo-gift");
    ASSERT_TRUE(game->Tap("OppoReward/Panel/Take"));
    // Measured from before the first payment: the 10 that came with the backdrop plus 10 for the
    // button.
    EXPECT_EQ(carried(), before + 20);
    EXPECT_EQ(Time::Scale(), 1);
}

class PlaneShop : public GameTest {
protected:
    void SetUp() override {
        Boot();
        SwitchToLevel(3);
        Open();
    }
    void Open() {
        ASSERT_TRUE(game->Tap("Buttons/Shop"));
        game->RunFrame();
    }
    void Buy(const std::string& row, int times) {
        while (times-- > 0) ASSERT_TRUE(game->Tap(row + "/Buy"));
    }
    static PlaneUpgradePanel& Shop() { return *QelUIManager::instance->planeUpgradePanel; }
    static int Owned(const PlaneUpgradePanel::Row& row) {
        return std::ranges::count_if(row, [](const SceneObject* step) { return step->Child(1)->IsActive(); });
    }
};

TEST_F(PlaneShop, SellsBombDamageForYellowTagsAndTheLevelsSurviveARestart) {
    EXPECT_NE(Shop().damageBtn->GetImage()->color, kWhite);
    Carry(kYellow, 100);
    EXPECT_EQ(Shop().damageBtn->GetImage()->color, kWhite);

    // Three levels take 90 of the 100 tags. The fourth press finds 10 left: it changes neither the
    // count nor the level, and shows the tip.
    Buy("Damage", 4);
    EXPECT_EQ(game->Carried(kYellow), 10);
    EXPECT_EQ(Shop().damageLvText->text, "Lv.3");
    EXPECT_EQ(GameTip::instance->infoText->text, "铭牌不足");
    EXPECT_NE(Shop().damageBtn->GetImage()->color, kWhite);
    Shot("shop");
    Carry(kYellow, 40);
    Buy("Life", 1);
    EXPECT_EQ(game->Carried(kYellow), 0);

    QuitAndBoot();
    EXPECT_EQ(PlaneUpgradeManager::GetDamageFloat(), 15);
    Open();
    EXPECT_EQ(Owned(Shop().progressTrans_damage), 3);
    EXPECT_EQ(Owned(Shop().progressTrans_life), 1);
}

TEST_F(PlaneShop, NothingIsSpentAtTheTopLevel) {
    // 340 tags in all, of which the last 50 must remain once both rows are full.
    Carry(kYellow, 5 * 20 + 190 + 50);
    Buy("Life", 6);
    Buy("Damage", 5);
    EXPECT_EQ(game->Carried(kYellow), 50);
    EXPECT_EQ(Shop().lifeLvText->text, "满级");
    EXPECT_EQ(Shop().damageLvText->text, "满级");
    EXPECT_FALSE(GameSession::FindControl("Damage/Buy"));
    // Five levels at 5 each; three gave 15 in the test above.
    EXPECT_EQ(PlaneUpgradeManager::GetDamageFloat(), 25);
    Shot("shop-at-top");
}

}  // namespace
}  // namespace fb
