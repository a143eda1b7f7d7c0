/*
 * Plays short scenes and checks that the HUD follows the state of the game: stick, fade, health,
 * currency, war progress, rank and bombs. Most tests change a model or send a signal, let some
 * time pass and read the fields of the screen. Several hold a reference to a counter or an alpha
 * value, so a later check reads its current value. How long a test runs before a check is part of
 * what it proves, as many of these displays fade, pulse or close by time.
 */
#include "engine/camera/camera.h"
#include "engine/platform/input.h"
#include "engine/platform/window.h"
#include "engine/time/clock.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/joystick.h"
#include "engine/ui/text.h"
#include "game/core/models/player_model.h"
#include "game/core/models/resource_models.h"
#include "game/core/records/runtime_level_data_vo.h"
#include "game/core/signals/ad_signals.h"
#include "game/core/signals/camera_signals.h"
#include "game/core/signals/input_signals.h"
#include "game/core/signals/mount_signals.h"
#include "game/entities/mounts/plane_mount.h"
#include "game/entities/units/player_soldier.h"
#include "game/presentation/screens/control_screens.h"
#include "game/presentation/screens/fade_screen.h"
#include "game/presentation/screens/plane_bomb_screen.h"
#include "game/presentation/screens/player_currency_screen.h"
#include "game/presentation/screens/player_health_bar_screen.h"
#include "game/presentation/screens/rank_screens.h"
#include "game/presentation/screens/ridden_mount.h"
#include "game/presentation/screens/war_progress_screen.h"
#include "tests/game/screens/screen_test.h"

namespace fb {
namespace {

using enum CurrencyType;

class Hud : public ScreenTest {
protected:
    // Looked up on each call, so after a promotion the checks use the stats that the player has by
    // then.
    UnitStatsVo& PlayerStats() const { return *game->Get<IRuntimeUnitModel>().GetPlayer()->unitStatsVo; }

    // Asks for the damage that leaves this share of the maximum, so his health must be above it
    // beforehand. The share is rounded down: at 105 of 105, a share of 0.5 leaves 52 and asks for
    // 53.
    void HurtPlayerTo(float share) {
        game->Player()->TakeDamage(PlayerStats().currentHealth() - static_cast<int>(PlayerStats().maxHealth * share));
    }

    float ScreenHeightAbovePlayer(float height) const {
        return Camera::Main()->WorldToScreenPoint(game->PlayerPosition() + kUp * height).y;
    }
};

TEST_F(Hud, TheStickReportsInEveryStepAndAnAdLetsGoOfIt) {
    // A reference to a running count, not a copy. With no finger on the stick it must still grow
    // by one in each frame.
    const int& reports = Count(game->Get<InputSignals>().OnJoystickAxis);
    for (int frame = 0; frame < 10; ++frame) game->RunFrame();
    EXPECT_EQ(reports, 10);

    const Vec3 start = game->PlayerPosition();
    game->Steer(kRight);
    game->Run(0.3f);
    EXPECT_GT(game->PlayerPosition().x, start.x + 1);

    // He is still being steered at this point, so the stick has to drop its direction by itself.
    game->Get<AdSignals>().OnRewardedShown.Dispatch();
    EXPECT_EQ(Screen<JoystickScreensView>()->joystick->Direction(), Vec2(0));
}

TEST_F(Hud, InAWideWindowItKeepsToTheEdgesAndTheFlagsToTheirBar) {
    for (const char* building : {"Tent1", "NukeSilo", "Airport"}) SetLevel(building, 1);
    const auto bar = Screen<WarProgressScreensView>();
    // Both distances are taken before the window changes, as the values to compare with
    // afterwards.
    const Vec3 flagOnBar = bar->flags[0]->Position() - bar->barStart->Position();
    const SceneObject* count = Screen<PlayerCurrencyScreensView>()->greyTagCount->Object();
    const float margin = Input::ScreenSize().x - count->Position().x;

    Window::Get().Resize({1280, 720});
    Input::Get().SetWindowSize({1280, 720});
    game->Run(3);
    Shot("wide");
    // The window is 1280 wide but the screen measures over 3000, so positions here are not in
    // window pixels. The check makes sure that the layout really has widened.
    ASSERT_GT(Input::ScreenSize().x, 3000);
    EXPECT_NEAR(Input::ScreenSize().x - count->Position().x, margin, 0.1f);
    EXPECT_LT(glm::distance(bar->flags[0]->Position() - bar->barStart->Position(), flagOnBar), 0.1f);
}

TEST_F(Hud, OnePressOfTheChargeButtonIsOneCharge) {
    EXPECT_FALSE(Screen<ChargeButtonScreensView>());
    const int& charges = Count(Gameplay().StartCombat);
    Open(ScreenKeys::kChargeButton);
    game->Run(0.3f);
    Shot("charge_button");

    ASSERT_TRUE(game->Tap("Entrance/Charge"));
    EXPECT_EQ(charges, 1);
}

TEST_F(Hud, AFadeReplacesTheOneThatIsRunningAndNeverBlocksTheStick) {
    const float& alpha = Screen<FadeScreensView>()->fadeImage->color.a;
    EXPECT_EQ(alpha, 0);
    game->Get<CameraSignals>().FadeOut.Dispatch(2);
    game->Run(0.1f);
    EXPECT_GT(alpha, 0.8f);

    // This fade starts at 0 whatever the running one had reached, and ends opaque. Even then the
    // image must let touches through to the stick.
    game->Get<CameraSignals>().FadeIn.Dispatch(0.15f);
    EXPECT_EQ(alpha, 0);
    game->Run(3);
    EXPECT_EQ(alpha, 1);
    EXPECT_TRUE(CanTap("Stick"));
}

TEST_F(Hud, TheHealthBarFadesAfterAChangeAndOnlyAChangeWakesIt) {
    const auto bar = Screen<PlayerHealthBarScreensView>();
    HurtPlayerTo(0.5f);
    game->Run(1.9f);
    EXPECT_NEAR(bar->fillImage->fillAmount, 0.5f, 0.01f);
    EXPECT_EQ(bar->healthBarGroup->alpha, 1);
    EXPECT_NEAR(bar->healthBarGroup->Object()->Position().y, ScreenHeightAbovePlayer(3), 0.1f);

    // The bar was still fully visible after 1.9 seconds and must be gone after 3.1. Reporting the
    // same health again is no change, so it stays hidden.
    game->Run(1.2f);
    Gameplay().OnPlayerTakeDamage.Dispatch(PlayerStats().currentHealth());
    EXPECT_EQ(bar->healthBarGroup->alpha, 0);
}

TEST_F(Hud, LowHealthPulsesUntilItIsHealed) {
    const float& warning = Screen<PlayerHealthBarScreensView>()->lowDamageIndicator->alpha;
    HurtPlayerTo(0.4f);
    game->Run(0.8f);
    Shot("low_health");
    EXPECT_NEAR(warning, 1, 0.05f);
    game->Run(0.4f);
    EXPECT_NEAR(warning, 0.5f, 0.08f);

    // One point of health is enough to end the warning in the next frame, wherever the pulse
    // stands.
    game->Player()->Heal(1);
    game->RunFrame();
    EXPECT_EQ(warning, 0);
}

TEST_F(Hud, TheHealthBarMeasuresAgainstTheMaximumOfANewRank) {
    const int oldMaximum = PlayerStats().maxHealth;
    SetLevel("RankArea", 3);
    // Without a higher maximum the test could not tell the old one from the new. With 100 raised
    // to 200, half is 100, which would fill the bar if measured against the old value.
    ASSERT_GT(PlayerStats().maxHealth, oldMaximum);

    HurtPlayerTo(0.5f);
    game->Run(0.3f);
    EXPECT_NEAR(Screen<PlayerHealthBarScreensView>()->fillImage->fillAmount, 0.5f, 0.01f);
}

TEST_F(Hud, AMountHasABarOfItsOwnAndLiftsBoth) {
    const auto bar = Screen<PlayerHealthBarScreensView>();
    const auto horse = AddUnit(PoolKey::Mount_Horse_1, game->PlayerPosition());
    const Handle<BaseMount> mount = horse->gameObjectRef->Require<BaseMount>();
    // The horse is hurt before it is mounted, so the bar must read its health on attaching and not
    // wait for a change.
    horse->unitStatsVo->SetHealth(horse->unitStatsVo->maxHealth / 2);
    game->Get<MountSignals>().OnAttachCurrentPlayerMount.Dispatch(mount);
    game->Run(0.3f);
    Shot("mount_health");
    EXPECT_TRUE(bar->mountHealthRoot->IsActive());
    EXPECT_NEAR(bar->mountFillImage->fillAmount, 0.5f, 0.01f);
    // With a mount the bars sit six units above the player, and three without.
    EXPECT_NEAR(bar->healthBarGroup->Object()->Position().y, ScreenHeightAbovePlayer(6), 0.1f);

    game->Get<MountSignals>().OnDetachCurrentPlayerMount.Dispatch(mount);
    EXPECT_FALSE(bar->mountHealthRoot->IsActive());
}

TEST_F(Hud, TheCountsFollowThePurseAndWarnFromTheTagThatFillsIt) {
    // The two amounts make 149, one below a full purse. After the restart the screen has to show
    // them from the saved state, with no change to report them.
    Carry(DOG_TAG_GREY, 120);
    Carry(DOG_TAG_YELLOW, 29);
    QuitAndBoot();
    const auto counts = Screen<PlayerCurrencyScreensView>();
    const SceneObject* warning = counts->maxCapacityText->Object();
    EXPECT_EQ(counts->greyTagCount->text, "120");
    EXPECT_EQ(counts->yellowTagCount->text, "29");
    EXPECT_FALSE(warning->IsActive());

    Carry(DOG_TAG_YELLOW, 1);
    game->Run(3);
    Shot("full_purse");
    EXPECT_TRUE(warning->IsActive());
    EXPECT_EQ(counts->maxCapacityText->color.a, 1);

    // Spending one tag goes back to 149, and the count and the warning must follow at once, before
    // another frame runs.
    game->Get<IPlayerModel>().PlayerCurrency()->SpendCurrency(DOG_TAG_GREY, 1, CurrencySource::CHEAT);
    EXPECT_EQ(counts->greyTagCount->text, "119");
    EXPECT_FALSE(warning->IsActive());
}

TEST_F(Hud, TheLastKillOfASectionFillsItsStretchAndTurnsItsFlag) {
    const auto bar = Screen<WarProgressScreensView>();
    const int sections = game->Progress().sectionCount();
    // Flags stand between sections, so there is one fewer: three sections have two flags.
    ASSERT_EQ(std::ssize(bar->flags), sections - 1);
    EXPECT_EQ(bar->blueProgress->fillAmount, 0);
    EXPECT_TRUE(bar->flags[0]->Child(1)->IsActive());

    KillAllEnemies();
    game->Run(0.5f);
    EXPECT_FLOAT_EQ(bar->blueProgress->fillAmount, 1.f / sections);
    EXPECT_NEAR(bar->blueArmy->Position().x, bar->flags[0]->Position().x, 0.01f);
    EXPECT_FALSE(bar->flags[0]->Child(1)->IsActive());
}

TEST_F(Hud, TheWarProgressOpensWhereTheLevelStands) {
    RuntimeLevelDataVo& level = game->Progress();
    level.enemyCountPerSection = {4, 4, 4};
    level.currentSectionIndex = 1;
    level.enemyUnitCount = 4;
    // One section is won and half of the next: (1 + 2/4) / 3 = 0.5.
    level.killedEnemyUnitCount = 2;
    Open(ScreenKeys::kWarProgress);
    Shot("war_progress");
    const auto bar = Screen<WarProgressScreensView>();
    EXPECT_FLOAT_EQ(bar->blueProgress->fillAmount, 0.5f);
    EXPECT_FALSE(bar->flags[0]->Child(1)->IsActive());
    EXPECT_TRUE(bar->flags[1]->Child(1)->IsActive());
    EXPECT_EQ(bar->flags[1]->GetInChildren<Text>()->text, "B");

    // With no enemies counted, the current section is taken as won instead of dividing by zero: (1
    // + 1) / 3.
    level.enemyUnitCount = level.killedEnemyUnitCount = 0;
    Open(ScreenKeys::kWarProgress);
    EXPECT_FLOAT_EQ(Screen<WarProgressScreensView>()->blueProgress->fillAmount, 2.f / 3);
}

TEST_F(Hud, APromotionReplacesTheRankPanelAndClosesItselfEvenWhileTimeStandsStill) {
    const IRankDataModel& ranks = game->Get<IRankDataModel>();
    Open(ScreenKeys::kRankUpgradeProgress);
    game->Run(0.5f);
    Shot("rank_progress");
    EXPECT_EQ(Screen<RankUpgradeProgressScreensView>()->nextRankText->text, ranks.GetRankName(1));

    SetLevel("RankArea", 1);
    ASSERT_TRUE(game->RunUntil([] { return Screen<RankUpgradedScreensView>().Get(); }, 2));
    const auto popup = Screen<RankUpgradedScreensView>();
    EXPECT_EQ(popup->currentRankText->text, ranks.GetRankName(1));
    EXPECT_EQ(popup->prevRank->sprite.name, ranks.GetRankSprite(0));

    // With scaled time stopped, the popup has to count unscaled time: it is still up after 2.2
    // seconds and gone after 2.5.
    Time::SetScale(0);
    game->Run(2.2f);
    Shot("promotion");
    EXPECT_TRUE(popup);
    EXPECT_FALSE(Screen<RankUpgradeProgressScreensView>());
    game->Run(0.3f);
    EXPECT_FALSE(popup);
}

TEST_F(Hud, TheBombCounterExistsOnlyForAPlaneAndFollowsItsLoad) {
    EXPECT_FALSE(Screen<PlaneBombScreensView>());

    auto* plane = AddUnit(PoolKey::Mount_Plane_1, game->PlayerPosition())->gameObjectRef->Require<PlaneMount>();
    plane->bombCount = 12;
    Open(ScreenKeys::kPlaneBomb);
    EXPECT_EQ(Screen<PlaneBombScreensView>()->bombeCount->text, "12");
    game->Run(0.3f);
    Shot("bombs");
    // The load is changed without a signal, so the counter has to read it in each frame. At zero
    // it stays on screen.
    plane->bombCount = 0;
    game->RunFrame();
    EXPECT_EQ(Screen<PlaneBombScreensView>()->bombeCount->text, "0");
}

}  // namespace
}  // namespace fb
