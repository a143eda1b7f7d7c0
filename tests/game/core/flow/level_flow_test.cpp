/*
 * Plays whole game sessions through sections, level changes, restarts, deaths and the debug
 * switch, and checks what the player finds afterwards. The fixture's helpers take the shared steps
 * through the running game, and the tests then wait with RunUntil under a time limit or run a
 * fixed number of seconds to pin down a delay. A plain Boot stands for a game that was killed,
 * while QuitAndBoot ends the session first, so what holds after either one must have come through
 * the save. Signal listeners are registered under the fixture's owner and write into locals of the
 * test.
 */
#include <gmock/gmock.h>

#include <numeric>
#include <set>

#include "engine/scene/scenes.h"
#include "engine/time/clock.h"
#include "game/core/config/campaign_config.h"
#include "game/core/config/load_config.h"
#include "game/core/flow/base_updater_command.h"
#include "game/core/models/game_model.h"
#include "game/core/models/player_model.h"
#include "game/core/models/runtime_hq_model.h"
#include "game/core/models/runtime_unit_model.h"
#include "game/core/records/building_vo.h"
#include "game/core/records/runtime_level_data_vo.h"
#include "game/core/signals/debugger_signals.h"
#include "game/core/signals/game_signals.h"
#include "game/core/signals/gameplay_signals.h"
#include "game/core/signals/level_signals.h"
#include "game/core/signals/model_signals.h"
#include "game/entities/units/player_soldier.h"
#include "tests/support/game_test.h"

namespace fb {
namespace {

using testing::ElementsAre;

constexpr CurrencyType kGrey = CurrencyType::DOG_TAG_GREY;
constexpr CurrencyType kYellow = CurrencyType::DOG_TAG_YELLOW;

class LevelFlow : public GameTest {
protected:
    bool IsAtHome() const {
        // Home is the point two units behind the rank area. It is worked out from where the
        // building stands now, so it moves along when the base does.
        const Vec3 home = game->Building("RankArea")->gameObjectRef->Position() - kForward * 2.f;
        return Distance(game->PlayerPosition(), home) < 0.6f;
    }

    bool IsIdle() const { return game->Status() == GameStatus::ON_IDLE; }

    // Returns as soon as the status leaves ON_IDLE, so the move to the next section or level is
    // still under way and the caller has to wait for its end.
    void CaptureFlag() {
        KillAllEnemies();
        Teleport(Units(PoolKey::Flag_Enemy_1).at(0)->gameObjectRef->Position() + kRight * 1.5f);
        ASSERT_TRUE(game->RunUntil([this] { return !IsIdle(); }, 3));
    }

    void ReachLastSection() {
        while (!game->Progress().isThisLastSection()) {
            // A failed ASSERT leaves only the function it stands in. Without this wrapper a
            // failure in CaptureFlag would not stop the loop here.
            ASSERT_NO_FATAL_FAILURE(CaptureFlag());
            ASSERT_TRUE(game->RunUntil([this] { return IsIdle(); }, 9));
        }
    }

    void DieAndDeclineTheOffer() {
        game->Player()->TakeDamage(100'000);
        // Gives the revive offer half a second to appear before its button is tapped.
        game->Run(0.5f);
        ASSERT_TRUE(game->Tap("/Revive/Panel/Decline"));
    }
};

TEST_F(LevelFlow, AFreshStartShowsTheFirstSectionWithThePlayerAtHome) {
    EXPECT_THAT(Scenes::LoadedNames(), ElementsAre("MainScene", "LevelContext", "Level0"));
    EXPECT_TRUE(IsIdle());
    EXPECT_TRUE(IsAtHome());
    // The rifle pool alone accounts for the section's whole enemy count.
    EXPECT_EQ(std::ssize(Units(PoolKey::Solider_Rifle_E)), game->Progress().enemyUnitCount);
    EXPECT_GT(game->Building("Dispenser")->currencyVo->GetCurrency(kGrey), 0);
}

TEST_F(LevelFlow, TheTrucksMoveTheBaseAndTheTagsLeftLyingGoToTheDispenser) {
    const Vec3 oldPlace = game->Building("Tent1")->gameObjectRef->Position();
    const int enemies = game->Progress().enemyUnitCount;
    KillAllEnemies();
    game->Run(2.5f);
    CaptureFlag();
    // Each enemy is worth one yellow tag. The player has collected none by hand, and the dispenser
    // already holds them when the transfer has barely begun.
    EXPECT_EQ(game->Building("Dispenser")->currencyVo->GetCurrency(kYellow), enemies);

    // Still blocked after 8 seconds and idle within another half: this pins the transfer's length,
    // counted from the captured flag, to between 8 and 8.5 seconds.
    game->Run(8);
    EXPECT_EQ(game->Status(), GameStatus::Blocked);
    ASSERT_TRUE(game->RunUntil([this] { return IsIdle(); }, 0.5f));
    const SceneObject& tent = *game->Building("Tent1")->gameObjectRef;
    EXPECT_GT(tent.Position().z, oldPlace.z + 50);
    // Buildings change their scale during a transfer, so the full size has to be back by the time
    // play goes on.
    EXPECT_EQ(tent.LocalScale(), kOne);
    EXPECT_TRUE(IsAtHome());
    EXPECT_EQ(game->Progress().killedEnemyUnitCount, 0);
}

TEST_F(LevelFlow, AGameKilledDuringTheTransferStartsInTheNewSection) {
    CaptureFlag();
    game->Run(2);
    // Two seconds in, the transfer is still running, but the cached position already names the
    // place in the new section. The game booted next must put the tent there.
    const Vec3 newPlace = game->Building("Tent1")->cachedPosition;
    Boot();
    EXPECT_EQ(game->Progress().currentSectionIndex, 1);
    EXPECT_EQ(game->Building("Tent1")->gameObjectRef->Position(), newPlace);
    EXPECT_TRUE(IsAtHome());
}

TEST_F(LevelFlow, TheLastFlagLoadsTheNextLevelOverTheSameModels) {
    ReachLastSection();
    // Gives the level change something to tell apart: the tent's level must fall back to 0, while
    // the rank of 2 must stay.
    SetLevel("Tent1", 1);
    SetLevel("RankArea", 2);
    game->Run(12);  // The camera shows what the rank has unlocked.
    Carry(kGrey, 7);
    game->Building("RankArea")->currencyVo->AddCurrency(kYellow, 3, CurrencySource::CHEAT);  // A rank paid in part.
    QuitAndBoot();
    // The handle turns false once the old level's context is destroyed, which is how the test sees
    // that the level has really been replaced.
    const Handle<MVCContext> oldContext = game->Level();
    // The address is kept to show below that the new level's context hands out the very same model
    // object and not a fresh one.
    const IRuntimeUnitModel* units = &game->Get<IRuntimeUnitModel>();

    CaptureFlag();
    ASSERT_TRUE(game->RunUntil([&] { return !oldContext; }, 3));
    game->AwaitLevel();
    EXPECT_EQ(game->Level()->GetComponent<IRuntimeUnitModel>().get(), units);

    // The first pass looks at the level just loaded. The Boot at its end starts again without
    // quitting, so the second pass sees what had been saved by then.
    for (const char* when : {"at once", "after a crash"}) {
        SCOPED_TRACE(when);
        EXPECT_THAT(Scenes::LoadedNames(), ElementsAre("MainScene", "LevelContext", "Level1"));
        EXPECT_EQ(game->Progress().currentSectionIndex, 0);
        EXPECT_EQ(game->Get<IPlayerModel>().playerRankIndex(), 2);
        EXPECT_EQ(LevelOf("Tent1"), 0);
        EXPECT_EQ(game->Carried(kGrey), 0);
        EXPECT_EQ(game->Building("RankArea")->currencyVo->GetCurrency(kYellow), 0);
        Boot();
    }
}

TEST_F(LevelFlow, AWonLevelResetsItsBuildingsByNameWhateverOrderTheSaveHoldsThemIn) {
    ReachLastSection();
    SetLevel("Tent1", 1);
    SetLevel("RankArea", 2);
    game->Run(12);  // The camera shows what the rank has unlocked.
    auto& buildings = game->Get<IRuntimeHqModel>().AllHqBuildings();
    // With the two entries swapped, a reset that went by position would give the tent the rank
    // area's data and the other way round. The levels and types checked at the end would then be
    // wrong.
    std::iter_swap(std::ranges::find(buildings, "Tent1", &HqBuildingVo::name),
                   std::ranges::find(buildings, "RankArea", &HqBuildingVo::name));
    QuitAndBoot();
    const Handle<MVCContext> oldContext = game->Level();

    CaptureFlag();
    ASSERT_TRUE(game->RunUntil([&] { return !oldContext; }, 3));
    game->AwaitLevel();
    EXPECT_EQ(LevelOf("Tent1"), 0);
    EXPECT_EQ(LevelOf("RankArea"), 2);
    EXPECT_EQ(game->Building("RankArea")->buildingType, BuildingType::RANK_AREA);
    EXPECT_EQ(game->Building("Tent1")->buildingType, BuildingType::TENT);
}

TEST_F(LevelFlow, TheThirdLevelHandsOutAndTakesTagsAtTheFirstOnesPace) {
    // Walks to the area, notes the frame of each currency change for one second and returns the
    // distinct gaps between them. Changes at frames 10, 15 and 20 give {5}; a set with one member
    // therefore means a steady pace.
    const auto framesBetweenChanges = [this](Vec3 area) {
        EXPECT_TRUE(game->WalkTo(area));
        std::vector<int64_t> frames;
        game->Get<ModelSignals>().OnPlayerCurrencyChanged.AddListener(&owner, [&] { frames.push_back(Time::Frame()); });
        game->Run(1);
        // The listener writes into a local vector, so it must be gone before the lambda returns.
        game->Get<ModelSignals>().OnPlayerCurrencyChanged.RemoveAllOf(&owner);
        std::set<int64_t> gaps;
        for (size_t i = 1; i < frames.size(); ++i) gaps.insert(frames[i] - frames[i - 1]);
        return gaps;
    };
    const auto pace = [&] {
        // The dispenser comes first, because the tags it hands out are what the upgrade area then
        // takes.
        const std::set<int64_t> handingOut = framesBetweenChanges(Area("Dispenser", InteractableType::DISPENSER));
        return std::pair{handingOut, framesBetweenChanges(Area("Tent1", InteractableType::UPGRADE_AREA))};
    };

    const auto first = pace();
    // One change every five frames when tags are handed out, one every three when they are taken.
    EXPECT_EQ(first, std::pair(std::set<int64_t>{5}, std::set<int64_t>{3}));
    // Two level changes within one session: if something from an earlier level went on moving
    // tags, the gaps would no longer match the first ones.
    SwitchToLevel(1);
    SwitchToLevel(2);
    EXPECT_EQ(pace(), first);
}

TEST_F(LevelFlow, TheDebugSwitchGivesEachLevelItsStartingRankAndCannotSaveAnEmptyOne) {
    // The levels go up and down on purpose. Rank 6 has to drop to 0 and then rise to 2, so the
    // switch must set the rank and not just raise it.
    for (const auto& [level, rank] : {std::pair{3, 6}, {0, 0}, {1, 2}}) {
        SwitchToLevel(level);
        EXPECT_EQ(game->Get<IPlayerModel>().currentLevelIndex(), level);
        EXPECT_EQ(game->Get<IPlayerModel>().playerRankIndex(), rank);
    }
    game->Get<DebuggerSignals>().OnSwitchLevelClick.Dispatch(2);
    // Stops in the short span where the new level's context exists but its player does not.
    // Quitting here must not leave a save that the next boot cannot start from.
    ASSERT_TRUE(game->RunUntil([this] { return game->Level() && !game->Player(); }, 1));
    QuitAndBoot();
    EXPECT_EQ(game->Get<IPlayerModel>().currentLevelIndex(), 2);
}

TEST_F(LevelFlow, ADeadPlayerDropsHisTagsAndStandsUpAtHome) {
    // Moves him well away from home, so that standing there at the end can only come from the
    // revival.
    Teleport(game->PlayerPosition() + Vec3{0, 0, 14});
    Carry(kGrey, 3);
    Carry(kYellow, 2);
    std::vector<CurrencyType> dropped;
    game->Get<GameplaySignals>().SpawnDeadUnitCurrency.AddListener(
        &owner, [&](const auto& tag) { dropped.push_back(tag.currencyType); });

    DieAndDeclineTheOffer();
    // The signal comes once per tag, the grey ones before the yellow.
    EXPECT_THAT(dropped, ElementsAre(kGrey, kGrey, kGrey, kYellow, kYellow));
    EXPECT_EQ(game->Carried(kGrey) + game->Carried(kYellow), 0);
    // The two runs bracket the delay after the offer is declined: dead at 1.9 seconds, alive at
    // 2.1.
    game->Run(1.9f);
    EXPECT_TRUE(game->Player()->IsDead());
    game->Run(0.2f);
    EXPECT_FALSE(game->Player()->IsDead());
    EXPECT_TRUE(IsAtHome());
}

TEST_F(LevelFlow, AReviveDoesNotReachIntoTheNextLevel) {
    int revives = 0;
    game->Get<GameplaySignals>().OnPlayerRevived.AddListener(&owner, [&] { ++revives; });
    DieAndDeclineTheOffer();
    SwitchToLevel(1);
    // Longer than the roughly two seconds a revival takes, so one left pending from the old level
    // would have shown itself.
    game->Run(3);
    EXPECT_EQ(revives, 0);
    EXPECT_FALSE(game->Player()->IsDead());
}

TEST_F(LevelFlow, ATransferDoesNotShrinkTheNextLevelsBuildings) {
    // Starts the transfer directly, without fighting for the flag, and the wait below ends once
    // the tent's scale has begun to change.
    game->Get<LevelSignals>().OnSectionComplete.Dispatch();
    ASSERT_TRUE(game->RunUntil([this] { return game->Building("Tent1")->gameObjectRef->LocalScale() != kOne; }, 2));
    SwitchToLevel(1);
    game->Run(1);
    EXPECT_EQ(game->Building("Tent1")->gameObjectRef->LocalScale(), kOne);
}

TEST_F(LevelFlow, TheStartOverridesChooseLevelSectionAndRank) {
    // The fields are changed on the loaded object itself, and the level load that follows reads
    // them from there.
    const auto config = LoadConfig<CD_LevelConfigData>();
    config->startLevelIndex = 2;
    config->startLevelSectionIndex = 1;
    config->startRankIndex = 5;
    // Without a stored base the next level is built as on a first start.
    game->Get<GameSignals>().OnContextDone.AddListener(&owner, [this] { game->Get<IRuntimeHqModel>().Clear(); });
    // The 0 asked for here loses against startLevelIndex, so Level2 is what loads.
    SwitchToLevel(0);

    EXPECT_THAT(Scenes::LoadedNames(), ElementsAre("MainScene", "LevelContext", "Level2"));
    EXPECT_EQ(game->Get<IPlayerModel>().currentLevelIndex(), 2);
    EXPECT_EQ(game->Get<IPlayerModel>().playerRankIndex(), 5);
    EXPECT_EQ(LevelOf("RankArea"), 5);
    EXPECT_EQ(game->Progress().currentSectionIndex, 1);
    EXPECT_LT(Distance(game->PlayerPosition(), config->levels[2].sectionStartPositions[1]), 20);
}

TEST_F(LevelFlow, ALevelWithoutStartingMoneyOrWithAnEnemyBeyondItsSectionsStillStarts) {
    LevelVo& level = LoadConfig<CD_LevelConfigData>()->levels.at(1);
    level.startingMoney = nullptr;
    // A copy and not a reference, since push_back may move the vector's elements.
    EnemyPlacement stray = level.enemyPlacements.at(0);
    // The number of sections is one past the last valid index, the smallest value that is out of
    // range.
    stray.sectionIndex = std::ssize(level.sectionStartPositions);
    level.enemyPlacements.push_back(stray);
    SwitchToLevel(1);

    EXPECT_THAT(Scenes::LoadedNames(), ElementsAre("MainScene", "LevelContext", "Level1"));
    EXPECT_TRUE(IsIdle());
    EXPECT_EQ(game->Building("Dispenser")->currencyVo->GetCurrency(kGrey), 0);
    EXPECT_EQ(game->Progress().enemyCountPerSection.size(), level.sectionStartPositions.size());
    // The stray enemy is counted in no section, so the sum is one less than the number of
    // placements.
    EXPECT_EQ(std::reduce(game->Progress().enemyCountPerSection.begin(), game->Progress().enemyCountPerSection.end()),
              std::ssize(level.enemyPlacements) - 1);
}

TEST_F(LevelFlow, UnloadingReportsItsStartOnlyForASceneThatIsThere) {
    GameSignals& signals = game->Get<GameSignals>();
    std::vector<std::string> heard;
    signals.OnSceneUnloadStart.AddListener(&owner, [&](const std::string& name) { heard.push_back("start " + name); });
    signals.OnSceneUnloaded.AddListener(&owner, [&](const std::string& name) { heard.push_back("gone " + name); });

    signals.UnloadScene.Dispatch("Level1");
    signals.UnloadScene.Dispatch("Level0");
    // Level1 is not loaded, so it is reported gone at once and without a start. Level0 reports its
    // start at once, but its end only after some frames have run.
    EXPECT_THAT(heard, ElementsAre("gone Level1", "start Level0"));
    game->Run(0.2f);
    EXPECT_THAT(heard, ElementsAre("gone Level1", "start Level0", "gone Level0"));
    EXPECT_THAT(Scenes::LoadedNames(), ElementsAre("MainScene", "LevelContext"));
}

// Counts its own calls in statics, because the test starts it by type and holds no instance to
// ask. OnInit clears both counts, so nothing carries over from an earlier start.
class CountingUpdater : public BaseUpdaterCommand {
public:
    static inline int updates = 0;
    static inline int removals = 0;

private:
    void OnInit() override { updates = removals = 0; }
    void OnUpdate() override { ++updates; }
    void OnRemove() override { ++removals; }
};

TEST_F(LevelFlow, AnUpdaterRestsWhileTheGameIsBlockedOrStoppedAndEndsWithTheLevel) {
    const auto updatesInAFrame = [this] {
        game->RunFrame();
        // Reads the count and sets it back to zero, so each call tells of its own frame alone.
        return std::exchange(CountingUpdater::updates, 0);
    };
    RunCommand<CountingUpdater>();
    EXPECT_EQ(updatesInAFrame(), 1);

    game->Get<IGameModel>().Status().Block();
    EXPECT_EQ(updatesInAFrame(), 0);
    game->Get<IGameModel>().Status().UnBlock();
    // A time scale of zero must stop updates just as a block does. The block is lifted first, so
    // that each cause is tested by itself.
    Time::SetScale(0);
    EXPECT_EQ(updatesInAFrame(), 0);
    Time::SetScale(1);
    EXPECT_EQ(updatesInAFrame(), 1);

    SwitchToLevel(1);
    EXPECT_EQ(updatesInAFrame(), 0);
    // The level change ended the updater exactly once, and it was not started again, since OnInit
    // would have cleared this count.
    EXPECT_EQ(CountingUpdater::removals, 1);
}

}  // namespace
}  // namespace fb
