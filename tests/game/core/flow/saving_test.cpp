/*
 * Drives a whole game through quits, pauses and restarts and checks what the save brings back. A
 * test changes the running game, lets it save, often edits the JSON with EditSave, starts again
 * with Boot or QuitAndBoot, and then looks at models and scenes. The starts of a test share one
 * data folder, so what one start wrote is input to the next. A damaged save has two ways out: the
 * game goes on from save.json.previous or, where that is of no use either, builds the level anew.
 */
#include <gmock/gmock.h>

#include <fstream>

#include "engine/scene/scenes.h"
#include "game/core/models/config_models.h"
#include "game/core/models/game_model.h"
#include "game/core/models/history_models.h"
#include "game/core/models/player_model.h"
#include "game/core/models/runtime_hq_model.h"
#include "game/core/models/runtime_unit_model.h"
#include "game/core/records/runtime_level_data_vo.h"
#include "game/core/signals/gameplay_signals.h"
#include "game/core/signals/level_signals.h"
#include "game/entities/units/player_soldier.h"
#include "tests/support/game_test.h"

namespace fb {
namespace {

constexpr CurrencyType kGrey = CurrencyType::DOG_TAG_GREY;

class Saving : public GameTest {
protected:
    void Pause() {
        game->GetEngine().SetPaused(true);
        game->GetEngine().SetPaused(false);
    }

    // Counts every entry in the folder, whatever its name, so the tests compare it with an earlier
    // count or a known minimum.
    int CopiesOfTheSave() const {
        return static_cast<int>(std::ranges::distance(std::filesystem::directory_iterator(dataFolder.path)));
    }
};

TEST_F(Saving, QuittingAndPausingSaveButOnlyWhileTheGameIsIdleAndNothingElse) {
    Carry(kGrey, 3);
    QuitAndBoot();
    EXPECT_EQ(game->Carried(kGrey), 3);

    Carry(kGrey, 1);
    Pause();
    // Carried after the pause and lost, because Boot starts again without the save that quitting
    // makes: 3 + 1 = 4 come back, not 14.
    Carry(kGrey, 10);
    Boot();
    EXPECT_EQ(game->Carried(kGrey), 4);

    // Either status on top of idle forbids saving, so the 10 tags of each round reach the disk
    // neither by the pause nor by the quit, and the 4 of the last good save return.
    for (const GameStatus busy : {GameStatus::Blocked, GameStatus::ON_COMBAT}) {
        Carry(kGrey, 10);
        game->Get<IGameModel>().Status().Add(busy);
        Pause();
        QuitAndBoot();
        EXPECT_EQ(game->Carried(kGrey), 4);
    }
}

TEST_F(Saving, ARestoredLevelIsNotBuiltAgainAndItsPlayerIsWholeAndMortal) {
    const std::string playerId = game->Player()->GetUnitVo()->id;
    Units(PoolKey::Solider_Rifle_E).front()->gameObjectRef->Require<BaseUnitMono>()->TakeDamage(1000);
    const size_t enemies = Units(PoolKey::Solider_Rifle_E).size();
    // The damage comes before the god flag, since UnitStatsVo ignores damage while isGod is set
    // and full health after the restart would then prove nothing.
    game->Player()->TakeDamage(50);
    game->Player()->Stats().isGod = true;

    QuitAndBoot();
    EXPECT_EQ(game->Player()->GetUnitVo()->id, playerId);
    EXPECT_EQ(Units(PoolKey::Solider_Rifle_E).size(), enemies);
    EXPECT_EQ(game->Progress().killedEnemyUnitCount, 1);
    EXPECT_EQ(game->Player()->Stats().healthRatio(), 1);
    EXPECT_FALSE(game->Player()->Stats().isGod);
}

TEST_F(Saving, ARunWithTheSameSeedNeverHandsOutARestoredId) {
    QuitAndBoot();
    std::set<std::string> ids;
    // A generator that began again from the same seed would repeat the ids of the restored units,
    // and forty new ones give it ample chance to collide.
    for (int i = 0; i < 40; ++i) AddUnit(PoolKey::Solider_Rifle_F, {0, 0, 20});
    for (const auto& unit : game->Get<IRuntimeUnitModel>().AllUnits()) EXPECT_TRUE(ids.insert(unit->id).second);
    for (const auto& building : game->Get<IRuntimeHqModel>().AllHqBuildings())
        EXPECT_TRUE(ids.insert(building->id).second);
}

TEST_F(Saving, ABuildingWithoutAStoredOffsetStandsWhereItsPlacementSays) {
    const Vec3 place = game->Building("Tent2")->cachedPosition;
    EditSave([](Data& save) {
        ASSERT_TRUE(save["defaultHqBuildingsOffsetFromOrigin"].Erase("Tent2"));
        // Without saved progress the level is built rather than restored, and that is the path
        // which has to do without the stored offset.
        save["currentLevelHasSavedProgress"] = false;
    });
    Boot();
    EXPECT_EQ(game->Building("Tent2")->gameObjectRef->Position(), place);
}

TEST_F(Saving, ALevelThatCannotBeRestoredIsBuiltAnewAndTheOldSaveIsKept) {
    // Each damage, and the file and key that its error line names.
    const std::tuple<const char*, std::function<void(Data&)>, const char*> kDamages[] = {
        {"the base is no list", [](Data& save) { save["runtime_hq_model"] = 7; }, "save.json: runtime_hq_model"},
        {"a unit has lost its kind", [](Data& save) { save["runtime_unit_model"].Items().at(1).Erase("poolKey"); },
         "save.json: runtime_unit_model[1]"},
        {"there is no such section", [](Data& save) { save["runtime_level_data"]["currentSectionIndex"] = 99; }, ""},
        {"a purse is bottomless",
         [](Data& save) {
             // Two billion still fits a 32-bit signed integer, so this row is about a limit on the
             // amount, not about a number that overflows.
             save["runtime_hq_model"].Items().at(0)["currencyVo"] =
                 Data::Parse(R"({"currencies": [{"currencyType": 0, "amount": 2000000000}]})", "purse");
         },
         "save.json: runtime_hq_model[0].currencyVo"},
        {"there is no player", [](Data& save) { save["runtime_unit_model"] = Data::List(); },
         "save.json: runtime_unit_model"},
    };
    const size_t units = game->Get<IRuntimeUnitModel>().AllUnits().size();
    for (const auto& [damage, edit, named] : kDamages) {
        SCOPED_TRACE(damage);
        EditSave(edit);
        // Without it there is nothing else to go on from.
        std::filesystem::remove(dataFolder.path / "save.json.previous");
        const int filesBefore = CopiesOfTheSave();
        Boot();
        EXPECT_THAT(TakeErrors(), testing::Contains(testing::HasSubstr(named)));
        EXPECT_GT(CopiesOfTheSave(), filesBefore);
        EXPECT_EQ(game->Get<IRuntimeUnitModel>().AllUnits().size(), units);
        // The scene is counted apart from the model: objects left over from the failed restore
        // would show here while the model looks right.
        EXPECT_EQ(World::FindComponents<BaseUnitMono>().size(), units);

        KillAllEnemies();
        EXPECT_EQ(game->Progress().killedEnemyUnitCount, game->Progress().enemyUnitCount);
        QuitAndBoot();
        EXPECT_TRUE(TakeErrors().empty());
    }
}

TEST_F(Saving, ASaveWithAValueThatCannotBeUsedGoesOnFromThePreviousCopyThroughTheNextStartsToo) {
    const std::pair<const char*, std::function<void(Data&)>> kDamages[] = {
        {"a unit's weapon is no weapon",
         [](Data& save) { save["runtime_unit_model"].Items().at(1)["weaponType"] = "x"; }},
        {"the purse holds a text", [](Data& save) { save["player_currency"]["currencies"] = "x"; }},
        {"the sound switch is read before the level and holds a text", [](Data& save) { save["soundEnabled"] = "x"; }},
        {"there is no such section", [](Data& save) { save["runtime_level_data"]["currentSectionIndex"] = 99; }},
        {"the section has gone", [](Data& save) { save["runtime_level_data"].Erase("currentSectionIndex"); }},
        {"the purse has gone", [](Data& save) { save.Erase("player_currency"); }},
        {"the marker of a saved level has gone", [](Data& save) { save.Erase("currentLevelHasSavedProgress"); }},
        {"a building has lost its stats",
         [](Data& save) { save["runtime_hq_model"].Items().at(0).Erase("buildingStatsVo"); }},
    };
    for (const auto& [damage, edit] : kDamages) {
        SCOPED_TRACE(damage);
        // With n tags at the start of a round, the pause saves n + 5 and the 7 come later, so n +
        // 5 afterwards tells the copy made at the pause from the later state of n + 12.
        const int carried = game->Carried(kGrey);
        Carry(kGrey, 5);
        Pause();
        Carry(kGrey, 7);
        EditSave(edit);
        Boot();
        EXPECT_EQ(TakeErrors().size(), 1u);
        EXPECT_EQ(game->Carried(kGrey), carried + 5);
        EXPECT_GT(CopiesOfTheSave(), 2);

        game->Run(1);
        QuitAndBoot();
        EXPECT_EQ(game->Carried(kGrey), carried + 5);
        Boot();
        EXPECT_EQ(game->Carried(kGrey), carried + 5);
    }
}

TEST_F(Saving, APreviousCopyFromAnotherLevelIsPlayedOnInThatLevel) {
    const std::pair<const char*, std::function<void(Data&)>> kDamages[] = {
        {"the purse holds a text", [](Data& save) { save["player_currency"]["currencies"] = "x"; }},
        {"the level being played lies beyond the level to load", [](Data& save) { save["loadLevelIndex"] = 0; }},
    };
    for (const auto& [damage, edit] : kDamages) {
        SCOPED_TRACE(damage);
        // The game has to be gone before its files are deleted, or a later save from it could fill
        // the folder again.
        game->Quit();
        game.reset();
        for (const auto& file : std::filesystem::directory_iterator(dataFolder.path)) std::filesystem::remove(file);
        Boot();
        Carry(kGrey, 5);
        game->Quit();
        std::stringstream text;
        text << std::ifstream(dataFolder.path / "save.json").rdbuf();
        // As a copy made before the level's first save point is: the level is built from the rest of the save.
        Data levelZero = Data::Parse(text.str(), "save.json");
        levelZero["currentLevelHasSavedProgress"] = false;
        Boot();
        SwitchToLevel(1);
        EditSave(edit);
        // Written last, so this is the copy that the start finds. The temporary stream closes at
        // the end of the statement, which completes the file before Boot reads it.
        std::ofstream(dataFolder.path / "save.json.previous") << levelZero.ToJson();

        Boot();
        EXPECT_EQ(TakeErrors().size(), 1u);
        EXPECT_EQ(game->Get<IPlayerModel>().currentLevelIndex(), 0);
        EXPECT_EQ(game->Carried(kGrey), 5);
        const ILevelConfigDataModel& levels = game->Get<ILevelConfigDataModel>();
        EXPECT_TRUE(Scenes::IsLoaded(levels.GetLevelCycled(0).sceneName));
        EXPECT_FALSE(Scenes::IsLoaded(levels.GetLevelCycled(1).sceneName));
    }
}

// Every save of today's format holds it, so the save is damaged and the previous copy, of the same level, goes on.
TEST_F(Saving, ASaveThatHasLostTheLevelToLoadGoesOnFromThePreviousCopy) {
    SwitchToLevel(1);
    Pause();
    // Carried only after the pause, so the previous copy lacks these tags and a count of 0 proves
    // that it was the one loaded.
    Carry(kGrey, 5);
    EditSave([](Data& save) { save.Erase("loadLevelIndex"); });
    Boot();
    EXPECT_THAT(TakeErrors(),
                testing::ElementsAre(testing::HasSubstr("loadLevelIndex: missing from a save of format 2")));
    EXPECT_EQ(game->Get<IPlayerModel>().currentLevelIndex(), 1);
    EXPECT_EQ(game->Carried(kGrey), 0);
    EXPECT_TRUE(Scenes::IsLoaded(game->Get<ILevelConfigDataModel>().GetLevelCycled(1).sceneName));
}

TEST_F(Saving, AfterGoingBackNoModelKeepsWhatItReadOfTheSaveThatWasLeft) {
    Carry(kGrey, 5);
    Pause();
    Carry(kGrey, 1);
    // Only the weapon makes this save unusable. The two history entries are sound by themselves,
    // so a model that was filled from it and not emptied would still know them after going back.
    EditSave([](Data& save) {
        save["analytics_interact"].Items().push_back("only in the damaged save");
        save["unlock_history_model"].Items().push_back("only in the damaged save");
        save["runtime_unit_model"].Items().at(1)["weaponType"] = "x";
    });
    Boot();
    EXPECT_EQ(TakeErrors().size(), 1u);
    EXPECT_EQ(game->Carried(kGrey), 5);
    EXPECT_FALSE(game->Get<IAnalyticsModel>().HasInteractedBefore("only in the damaged save"));
    EXPECT_FALSE(game->Get<IBuildingUnlockHistoryModel>().HasUnlockedBuilding("only in the damaged save"));
}

TEST_F(Saving, WhenThePreviousCopyCannotBeRestoredEitherTheLevelIsBuiltAnewAndBothCopiesAreKept) {
    const size_t units = game->Get<IRuntimeUnitModel>().AllUnits().size();
    Carry(kGrey, 5);
    // One object is written out twice: section 98 goes into the previous copy, then 99 stays for
    // save.json, so the kept files can be told apart.
    EditSave([this](Data& save) {
        save["runtime_level_data"]["currentSectionIndex"] = 98;
        std::ofstream(dataFolder.path / "save.json.previous") << save.ToJson();
        save["runtime_level_data"]["currentSectionIndex"] = 99;
    });

    Boot();
    EXPECT_FALSE(TakeErrors().empty());
    EXPECT_EQ(game->Progress().currentSectionIndex, 0);
    EXPECT_EQ(game->Get<IRuntimeUnitModel>().AllUnits().size(), units);
    // The save is set aside first and its predecessor second: 100 - 99 = 1 gives the ending for
    // section 99, and 100 - 98 = 2 the one for section 98.
    for (const int section : {99, 98}) {
        const auto copy = dataFolder.path / fmt::format("save.json.kept-{}", 100 - section);
        ASSERT_TRUE(std::filesystem::exists(copy));
        std::stringstream kept;
        kept << std::ifstream(copy).rdbuf();
        EXPECT_EQ(Data::Parse(kept.str(), "kept")["runtime_level_data"]["currentSectionIndex"].AsNumber(), section);
    }

    QuitAndBoot();
    EXPECT_TRUE(TakeErrors().empty());
    EXPECT_EQ(game->Get<IRuntimeUnitModel>().AllUnits().size(), units);
}

TEST_F(Saving, ARecoveredLevelKeepsItsStartingRankThroughACrash) {
    SwitchToLevel(3);
    const int rank = LevelOf("RankArea");
    // At rank zero a lost rank would look the same as a kept one, so the test needs a level that
    // starts higher.
    ASSERT_GT(rank, 0);
    EditSave([](Data& save) { save["runtime_unit_model"] = 7; });
    Boot();
    EXPECT_FALSE(TakeErrors().empty());

    // Nothing is quit before this start, as in a crash, so the rank has to come from the folder as
    // the recovered start left it.
    Boot();
    EXPECT_EQ(game->Get<IPlayerModel>().playerRankIndex(), rank);
}

TEST_F(Saving, APlayerWhoQuitsDeadComesBackOnHisFeet) {
    const auto expectOnHisFeet = [this] {
        game->Run(3);
        EXPECT_FALSE(game->Player()->IsDead());
        EXPECT_TRUE(game->WalkTo(game->PlayerPosition() - kForward * 2.f, 3));
        EXPECT_NEAR(game->PlayerPosition().y, 0, 0.2f);
    };
    game->Player()->TakeDamage(100'000);
    game->Run(0.5f);
    QuitAndBoot();
    expectOnHisFeet();

    // A save from the seconds between his death and his revive holds him dead.
    EditSave([](Data& save) {
        for (Data& unit : save["runtime_unit_model"].Items())
            if (unit["unitStatsVo"]["isControlledByPlayer"].AsBool()) unit["unitStatsVo"]["_currentHealth"] = 0;
    });
    Boot();
    expectOnHisFeet();
}

TEST_F(Saving, ARecoveryEndsTheUpdatersOfTheFailedStart) {
    // The last step of a level's start throws, once: all updaters run by then.
    game->Get<GameplaySignals>().OnRankUpgraded.AddListener(&owner, [this, hasThrown = false]() mutable {
        // The level index is tested first, so events of the current level do not use up the single
        // throw. At level one exchange gives false once, which throws, and true from then on, so
        // the recovery passes the same step.
        if (game->Get<IPlayerModel>().loadLevelIndex() == 1 && !std::exchange(hasThrown, true))
            throw std::runtime_error("jammed");
    });
    game->Get<IGameModel>().Status().Block();
    game->Get<LevelSignals>().LevelSuccess.Dispatch();
    game->AwaitLevel();
    EXPECT_EQ(TakeErrors(), std::vector<std::string>{"jammed"});

    // Updaters of the failed start that still ran beside the new ones could count a kill twice,
    // and the numbers would differ.
    KillAllEnemies();
    EXPECT_EQ(game->Progress().killedEnemyUnitCount, game->Progress().enemyUnitCount);
}

}  // namespace
}  // namespace fb
