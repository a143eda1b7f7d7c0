/*
 * Drives a running game through the EconomyTest helpers and checks which buildings a new rank or
 * level opens. Levels and ranks are set directly or earned by carrying tags to a pad, and the
 * result is read back from levels, upgrade areas and hints. Camera pans are gathered by a
 * listener, so RecordPans has to run before the change whose pans matter.
 */
#include "game/core/signals/camera_signals.h"
#include "game/economy/rules/upgrading.h"
#include "game/entities/buildings/rank_area_hq_building_mono.h"
#include "tests/game/economy/economy_test.h"

namespace fb {
namespace {

class Unlocks : public EconomyTest {
protected:
    void RecordPans() {
        game->Get<CameraSignals>().PanInOutToObject.AddListener(
            &owner, [this](const Handle<SceneObject>& target) { pans.push_back(target); });
    }
    bool IsOffered(std::string_view building) const { return GameSession::AreaOf(ObjectOf(building), UPGRADE_AREA); }
    // Really moves the player: he is steered for 0.2 seconds and must end more than 0.3 units
    // away, so locked controls give false.
    bool CanWalk() {
        const Vec3 start = game->PlayerPosition();
        game->Steer(-kForward);
        game->Run(0.2f);
        game->Halt();
        game->RunFrame();
        return Distance(game->PlayerPosition(), start) > 0.3f;
    }

    std::vector<SceneObject*> pans;
};

TEST_F(Unlocks, PayingForARankPromotesThePlayerAndPresentsTheNewBuildingOnce) {
    SetLevel("Tent1", 1);
    EXPECT_FALSE(IsOffered("Tent2"));
    RecordPans();
    Carry(kYellow, 6);
    ASSERT_TRUE(game->WalkTo(Pad("RankArea")));
    ASSERT_TRUE(game->RunUntil([&] { return LevelOf("RankArea") == 1; }, 3));

    EXPECT_EQ(game->Get<IPlayerModel>().playerRankIndex(), 1);
    EXPECT_EQ(game->Player()->Stats().unitLevel, 1);
    EXPECT_EQ(LevelOf("SoldierStack"), 1);
    EXPECT_TRUE(IsOffered("Tent2"));
    EXPECT_FALSE(CanWalk());
    game->Run(1.2f);
    Shot("economy_promotion");
    game->Run(2.5f);
    Shot("economy_pan");
    game->Run(3);
    // The whole list is compared, so a second pan, or one to SoldierStack, which also gained a
    // level, would fail.
    EXPECT_EQ(pans, std::vector{ObjectOf("Tent2")});
    EXPECT_TRUE(CanWalk());
    // Six were carried and two are left, so the rank took four.
    EXPECT_EQ(game->Carried(kYellow), 2);

    QuitAndBoot();
    pans.clear();
    RecordPans();
    // Going back to rank 0 and up again repeats the unlock, but Tent2 was already presented before
    // the restart.
    SetRank(0);
    SetRank(1);
    EXPECT_TRUE(pans.empty());
}

TEST_F(Unlocks, WhatOpensBeforeTheFirstTentIsNeverPresented) {
    RecordPans();
    SetRank(1);
    // The rank comes before the tent here, the reverse of the test above; Tent2 ends up offered
    // all the same.
    SetLevel("Tent1", 1);
    game->Run(7);
    EXPECT_TRUE(IsOffered("Tent2"));
    EXPECT_TRUE(pans.empty());
}

TEST_F(Unlocks, TheRankStopsAtWhatTheLevelRequiresAndTheHintSaysWhatIsLeft) {
    const auto* area = ObjectOf("RankArea")->Require<RankAreaHqBuildingMono>();
    SetRank(1);
    EXPECT_EQ(area->currentStatus, area->kUpgradeHint);
    SetRank(2);
    EXPECT_FALSE(IsOffered("RankArea"));
    EXPECT_EQ(area->currentStatus, area->kKillAllHint);
    KillAllEnemies();
    game->Run(2.1f);
    EXPECT_EQ(area->currentStatus, area->kGotoFlagHint);
}

TEST_F(Unlocks, AnUpgradeNeedsTheWholePriceKeepsTheSurplusAndStopsAtTheTop) {
    const auto tent = game->Building("Tent1");
    // Overwrites the purse on each call, while the level carries over from the call before.
    const auto upgradeHolding = [&](int tags) {
        tent->currencyVo->SetCurrency(kGrey, tags);
        RunCommand<UpgradeHqBuildingCommand>(tent, true);
        return std::pair(LevelOf("Tent1"), Holds("Tent1"));
    };
    // The first level costs 10: holding 9 changes nothing, holding 13 buys it and leaves 3.
    EXPECT_EQ(upgradeHolding(9), std::pair(0, 9));
    EXPECT_EQ(upgradeHolding(13), std::pair(1, 3));
    SetLevel("Tent1", 3);
    EXPECT_EQ(upgradeHolding(100), std::pair(3, 100));
}

TEST_F(Unlocks, TheFirstTentBringsTheSiloFromTheSecondLevelAndTheAirportFromTheThird) {
    for (const int level : {0, 1, 2}) {
        SCOPED_TRACE(level);
        if (level > 0) SwitchToLevel(level);
        // Tent2 goes first to show that it is not the tent that brings the airport.
        SetLevel("Tent2", 1);
        EXPECT_EQ(LevelOf("Airport"), 0);
        SetLevel("Tent1", 1);
        game->Run(5);
        // The comparison gives false or true, which stands for building level 0 or 1.
        EXPECT_EQ(LevelOf("NukeSilo"), level >= 1);
        EXPECT_EQ(LevelOf("Airport"), level >= 2);
        if (level == 1) {
            EXPECT_LE(RecordOf<NukeBuildingVo>("NukeSilo").remainingTimeToNextFire, 0);
        }
    }
    const auto& airport = RecordOf<AirportHqBuildingVo>("Airport");
    EXPECT_EQ(airport.bombCount, airport.GetCurrentLevelMaxBombClamped() - 1);
}

TEST_F(Unlocks, TheStatueIsOfferedOnlyWhenNothingElseCanBeBought) {
    EXPECT_FALSE(game->Building("Statue")->buildingStatsVo->shouldBeVisible);
    SwitchToLevel(2);
    SetRank(6);
    // Checks the statue before each purchase, so every state with something left to buy is
    // covered.
    const auto buyOne = [&] {
        for (const char* building :
             {"Tent1", "Tent2", "Tent3", "Tent4", "AmmoBuilding", "MedicTent", "TankHangar", "Mortar1", "Mortar2"}) {
            if (!IsOffered(building)) continue;
            EXPECT_FALSE(IsOffered("Statue")) << building << " can still be bought";
            SetLevel(building, LevelOf(building) + 1);
            return true;
        }
        return false;
    };
    while (buyOne()) {
    }
    ASSERT_TRUE(IsOffered("Statue"));

    game->Run(7);
    Carry(kGrey, 50);
    WalkAndStand(Pad("Statue"), 5);
    EXPECT_EQ(LevelOf("Statue"), 1);
    // Of 50 tags 30 remain: one payment of 20, though the player stands there for five seconds.
    EXPECT_EQ(game->Carried(kGrey), 30) << "its one pad takes one payment a visit";
    Shot("economy_statue");

    // Levels count from 0, so the last one is the maximum minus one.
    SetLevel("Statue", game->Building("Statue")->buildingStatsVo->buildingMaxLevel - 1);
    EXPECT_FALSE(IsOffered("Statue")) << "it is finished";
    game->Run(1);
    Shot("economy_statue_finished");
}

}  // namespace
}  // namespace fb
