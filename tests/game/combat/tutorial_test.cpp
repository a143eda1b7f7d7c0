/*
 * Follows the tutorial by recording the latest request to show the arrow, then doing what the
 * arrow asks and checking the next request or its clearing. The tutorial flag has to be set before
 * Boot, and listening starts right after it. Later hints are reached by building the first tent
 * and then skipping sections, switching levels or raising ranks.
 */
#include "game/core/models/history_models.h"
#include "game/core/models/player_model.h"
#include "game/core/records/building_vo.h"
#include "game/core/signals/camera_signals.h"
#include "tests/game/combat/battle_fixture.h"

namespace fb {
namespace {

using enum InteractableType;

class Tutorial : public BattleTest {
protected:
    void SetUp() override {
        followsTutorial = true;
        Boot();
        WatchArrow();
    }

    // Emptying the record first lets a test tell that no request has come since. It is called
    // again after a restart, but not after a mere change of level.
    void WatchArrow() {
        arrow = {};
        Gameplay().IndicateLocation.AddListener(&owner, [this](const IndicateLocationArgs& args) { arrow = args; });
    }
    // The level stays at 0 in every call here, even while level 1 or 2 is being played.
    bool IsDone(TutorialType type, int level = 0) const {
        return game->Get<ITutorialModel>().HasTutorialCompletedForLevel(type, level);
    }
    void StandOn(std::string_view building, InteractableType area, float seconds) {
        Teleport(Area(building, area));
        game->Run(seconds);
    }
    void BuildTheFirstTent() {
        StandOn("Dispenser", DISPENSER, 12);
        StandOn("Tent1", UPGRADE_AREA, 5);
        ASSERT_GE(LevelOf("Tent1"), 1);
    }

    /// The latest request.
    IndicateLocationArgs arrow;
};

TEST_F(Tutorial, LeadsFromTheDispenserToTheFirstTentAndDoesNotRepeat) {
    game->Run(1.2f);
    EXPECT_EQ(arrow.message, "收集铭牌");
    Shot("tutorial_dispenser");
    Carry(CurrencyType::DOG_TAG_GREY, 10);
    StandOn("Tent1", UPGRADE_AREA, 2);
    EXPECT_EQ(game->Carried(CurrencyType::DOG_TAG_GREY), 10) << "the tent is shut until the dispenser is empty";

    StandOn("Dispenser", DISPENSER, 5);
    EXPECT_EQ(arrow.message, "搭建你的第一个兵营");
    Shot("tutorial_tent");

    ASSERT_TRUE(game->WalkTo(arrow.to->Position()));
    game->Run(4);
    EXPECT_EQ(LevelOf("Tent1"), 1);
    EXPECT_TRUE(arrow.clear);

    QuitAndBoot();
    WatchArrow();
    game->Run(3);
    EXPECT_EQ(arrow.message, "");
}

TEST_F(Tutorial, AFullPurseDoesNotLockTheFirstTent) {
    // With 10 tags the tent stays shut until the dispenser is empty. A full purse has no room to
    // empty it, so here the tent must open without a visit there.
    Carry(CurrencyType::DOG_TAG_GREY, game->Get<IPlayerModel>().PlayerCurrency()->totalCapacity);
    game->Run(1.2f);
    StandOn("Tent1", UPGRADE_AREA, 4);
    EXPECT_EQ(LevelOf("Tent1"), 1);
}

TEST_F(Tutorial, AfterTheLastVictoryLeadsToTheRankAreaAndThenToTheFlag) {
    BuildTheFirstTent();
    SkipSection();
    SkipSection();
    Recruit(PoolKey::Solider_Rifle_F, 1);
    Charge();
    KillAllEnemies();
    ASSERT_EQ(AwaitOutcome(1), true);
    EXPECT_EQ(arrow.message, "升级你的营地继续战斗");

    // He goes where the arrow points, rank after rank.
    Carry(CurrencyType::DOG_TAG_YELLOW, 16);
    // The target is read afresh for each rank, and the arrow must stay on the rank area until the
    // second.
    for (int rank = 1; rank <= 2; ++rank) {
        ASSERT_TRUE(game->WalkTo(arrow.to->Position()));
        ASSERT_TRUE(game->RunUntil([&] { return LevelOf("RankArea") == rank; }, 3)) << "rank " << rank;
        game->Run(1);
    }
    EXPECT_EQ(arrow.message, "替换敌人的旗帜") << "the finished step leaves the new arrow alone";
    EXPECT_TRUE(IsDone(TutorialType::SHOW_RANK_AREA));

    Teleport(arrow.to->Position() - kForward * 5.5f);
    game->Run(0.2f);
    EXPECT_TRUE(arrow.clear);
    EXPECT_TRUE(IsDone(TutorialType::SHOW_FLAG));
}

TEST_F(Tutorial, TheNukeAndThePlaneArePointedOutUntilTheyAreUsed) {
    SwitchToLevel(1);
    BuildTheFirstTent();
    EXPECT_EQ(arrow.message, "导弹");
    // The signal stands in for firing the nuke, which is enough to finish the step.
    Gameplay().OnNukeFired.Dispatch();
    game->Run(0.1f);
    EXPECT_TRUE(arrow.clear);
    EXPECT_TRUE(IsDone(TutorialType::USE_NUKE));

    SwitchToLevel(2);
    BuildTheFirstTent();
    EXPECT_EQ(arrow.message, "驾驶战斗机");
    EXPECT_FALSE(IsDone(TutorialType::USE_AIRPORT));
}

TEST_F(Tutorial, TheAmmoHintPansThereTwoSecondsAfterThePromotionThatOpensItsUpgrade) {
    BuildTheFirstTent();
    SetLevel("AmmoBuilding", 1);
    int pans = 0;
    // Adds one only when the camera is sent to the ammo building, so other pans do not count.
    game->Get<CameraSignals>().PanInOutToObject.AddListener(
        &owner, [&](SceneObject* target) { pans += target == game->Building("AmmoBuilding")->gameObjectRef; });

    for (int rank = 1; rank <= 12 && !IsDone(TutorialType::AMMO_UPGRADE); ++rank) {
        game->Run(10);
        // Cleared just before the promotion, so the count covers only what follows it. The loop
        // ends with no time passed since, which lets the checks at 1.9 s and 2.1 s enclose the two
        // seconds.
        pans = 0;
        SetLevel("RankArea", rank);
    }
    game->Run(1.9f);
    EXPECT_EQ(pans, 0);
    game->Run(0.2f);
    EXPECT_EQ(pans, 1);
}

}  // namespace
}  // namespace fb
