/*
 * Checks that a save made under one balance restores properly under another. SetUp has the bot
 * play once, then keeps the resulting save files in memory along with the rank and building levels
 * seen in the game. For each entry of the case table, Start writes those files into an emptied
 * data folder, applies the case's changes to the save or to a copy of the assets, boots and
 * compares. All cases share one test, so the long bot run happens once for them.
 */
#include <gmock/gmock.h>

#include <fstream>

#include "engine/storage/save_store.h"
#include "game/core/models/config_models.h"
#include "game/core/models/player_model.h"
#include "game/core/models/runtime_building_model.h"
#include "game/core/models/runtime_hq_model.h"
#include "game/core/records/hq_building_vos.h"
#include "game/core/records/runtime_level_data_vo.h"
#include "tests/support/game_test.h"
#include "tools/playtest/bot/bot.h"

namespace fb {
namespace {

namespace fs = std::filesystem;

constexpr CurrencyType kGrey = CurrencyType::DOG_TAG_GREY;

// A file that cannot be opened gives an empty text, which then goes to the parser.
Data ReadJson(const fs::path& file) {
    std::stringstream text;
    text << std::ifstream(file).rdbuf();
    return Data::Parse(text.str(), file.filename().string());
}

/// Changes one data file of an assets folder.
void EditJson(const fs::path& file, const std::function<void(Data&)>& edit) {
    Data data = ReadJson(file);
    edit(data);
    // Opening the file for writing empties it, so the reading above has to be finished by now.
    std::ofstream(file) << data.ToJson();
}

// Returns a reference into the save, so that assignments land in it. An unknown name throws, which
// keeps a misspelt case from passing without having changed anything.
Data& BuildingIn(Data& save, std::string_view name) {
    for (Data& building : save["runtime_hq_model"].Items())
        if (building["name"].AsText() == name) return building;
    throw std::out_of_range("The save holds no such building");
}

void SetLevelIn(Data& save, std::string_view name, int level) {
    // Only the level changes; the building's other saved values stay as the bot's run left them,
    // even where they no longer fit it.
    BuildingIn(save, name)["buildingStatsVo"]["buildingLevel"] = level;
}

/// A save that the bot made at the start of the sixth level, with the buildings carried from the earlier ones and tags
/// in the purse. Each case starts it under a changed copy of the assets, or with a value that another balance may
/// have written: the player keeps his level, section, tags, rank and building levels, each at most the new top, and
/// the restore holds today's numbers. What no version writes is still damage.
class RebalancedSaves : public GameTest {
protected:
    // Counted from zero, so 5 is the sixth level and also the number of wins needed to get there.
    static constexpr int kLevel = 5;
    static constexpr float kMostSecondsToWin = 1500;

    // One row of the table. Function members left null are skipped, and the defaults let a row end
    // after the last member it needs.
    struct Case {
        const char* name;
        /// Changes the copy of the assets folder.
        std::function<void(const fs::path& assets)> assets = nullptr;
        // Applied to save.json alone; save.json.previous is written back unchanged.
        std::function<void(Data& save)> save = nullptr;
        /// The building levels and the rank that differ from the save's.
        std::map<std::string, int> levels = {};
        // Empty means that the rank recorded in SetUp is expected.
        std::optional<int> rank = std::nullopt;
        /// What the restored game holds.
        std::function<void(GameSession& game)> holds = nullptr;
        /// Where set, a part of the error line that calls the save damaged.
        const char* reported = nullptr;
    };

    void SetUp() override {
        GameTest::SetUp();
        Bot bot(*game, {});
        for (int level = 0; level < kLevel; ++level) ASSERT_TRUE(bot.WinLevel(kMostSecondsToWin));
        Carry(kGrey, 12);
        game->GetEngine().SetPaused(true);
        game->GetEngine().SetPaused(false);
        // Rank and levels are read from the live models, which are gone once the session is reset
        // below.
        rank = game->Get<IPlayerModel>().playerRankIndex();
        for (const auto& building : game->Get<IRuntimeHqModel>().AllHqBuildings())
            levels[building->name] = building->buildingStatsVo->buildingLevel;
        game->Quit();
        game.reset();
        // Read after the quit, so that these are the files as the finished session left them.
        for (const std::string_view name : {"save.json", "save.json.previous"})
            originals.emplace(name, ReadJson(dataFolder.path / name));
        // Makes sure the bot's save really stands at the intended level before any case relies on
        // it.
        ASSERT_EQ(originals.at("save.json")["currentLevelIndex"].AsNumber(), kLevel);
    }

    void Start(const Case& rebalance) {
        SCOPED_TRACE(rebalance.name);
        // Clears what the case before left behind. An old save.json.kept-1, for one, would satisfy
        // the check for a damaged save without cause.
        for (const auto& file : fs::directory_iterator(dataFolder.path)) fs::remove_all(file);
        // Bound by value, so a case's edit is not made on the stored original that later cases
        // start from.
        for (auto [name, contents] : originals) {
            if (rebalance.save && name == "save.json") rebalance.save(contents);
            std::ofstream(dataFolder.path / name) << contents.ToJson();
        }
        // This folder goes away with the function. The session using it is therefore ended before
        // the return, and the option is set back to the shared assets.
        TestFolder assets;
        fs::copy(TestAssetsFolder(), assets.path, fs::copy_options::recursive);
        if (rebalance.assets) rebalance.assets(assets.path);
        options.assetsFolder = assets.path;
        Boot();

        const std::vector<std::string> errors = TakeErrors();
        const IPlayerModel& player = game->Get<IPlayerModel>();
        EXPECT_EQ(player.currentLevelIndex(), kLevel);
        EXPECT_EQ(game->Progress().currentSectionIndex, 0);
        // A save reported as damaged must also be put aside under a new name. Tags, rank and
        // building levels are not compared in that case, but the level and section checked above
        // must still be right.
        if (rebalance.reported) {
            EXPECT_THAT(errors, testing::Contains(testing::HasSubstr(rebalance.reported)));
            EXPECT_TRUE(fs::exists(dataFolder.path / "save.json.kept-1"));
        } else {
            EXPECT_THAT(errors, testing::IsEmpty());
            EXPECT_EQ(game->Carried(kGrey), 12);
            EXPECT_EQ(player.playerRankIndex(), rebalance.rank.value_or(rank));
            // Starts from the recorded levels and overwrites those the case names. Comparing whole
            // maps also catches a building that is missing or one too many.
            std::map<std::string, int> expected = levels;
            for (const auto& [name, level] : rebalance.levels) expected[name] = level;
            std::map<std::string, int> restored;
            for (const auto& building : game->Get<IRuntimeHqModel>().AllHqBuildings())
                restored[building->name] = building->buildingStatsVo->buildingLevel;
            EXPECT_EQ(restored, expected);
            if (rebalance.holds) rebalance.holds(*game);
        }
        game->Quit();
        game.reset();
        options.assetsFolder = TestAssetsFolder();
    }

    std::map<std::string, Data> originals;
    int rank = 0;
    std::map<std::string, int> levels;
};

// T has to be the record type that belongs to the given building type.
template <class T>
std::shared_ptr<T> Restored(GameSession& game, BuildingType type) {
    return game.Get<IRuntimeHqModel>().GetBuildingByType<T>(type);
}

TEST_F(RebalancedSaves, APlayerKeepsHisProgressUnderTheNewBalance) {
    // Far above any real wait, yet finite and within the range of a float, which ends near 3.4e38.
    // The case thus tests the capping and not an overflow.
    constexpr double kFar = 1e30;
    const Case kCases[] = {
        {"the fastest tent spawns slower",
         [](const fs::path& assets) {
             EditJson(assets / "Data/Config/CD_EntityData.json", [](Data& data) {
                 // The save still carries the interval from before this edit, so finding 1.6 after
                 // the restore shows that the number came from the assets.
                 data["entityDataMap"]["HQ_Tent_1"]["entitiesToSpawn"].Items().at(3)["spawnInterval"] = 1.6;
             });
         },
         nullptr,
         {},
         std::nullopt,
         [](GameSession& game) {
             EXPECT_FLOAT_EQ(Restored<SpawnerBuildingVo>(game, BuildingType::TENT)->entitiesToSpawn.at(3).spawnInterval,
                             1.6f);
         }},
        {"the largest crate holds fewer tags",
         [](const fs::path& assets) {
             EditJson(assets / "Data/Levels/Level5.json", [](Data& data) {
                 for (Data& section : data["sections"].Items())
                     for (Data& drop : section["drops"].Items())
                         if (drop["greyTagCount"].AsNumber() == 40) drop["greyTagCount"] = 38;
             });
         },
         nullptr,
         {},
         std::nullopt,
         [](GameSession& game) {
             std::vector<int> counts;
             for (const DropPlacement& drop : game.Progress().dropPlacements) counts.push_back(drop.greyTagCount);
             // The edit turns 40 into 38 and leaves 35 alone. A restore that kept the saved counts
             // would still show 40.
             EXPECT_THAT(counts, testing::ElementsAre(35, 35, 38, 38));
         }},
        {"a crate lies where an earlier version laid it, over the charge square",
         nullptr,
         [](Data& save) {
             for (Data& drop : save["runtime_level_data"]["dropPlacements"].Items()) {
                 // Shifts the saved crate by 5.5 along z and gives it another radius. Both must be
                 // replaced by the configured values, and the tolerance of 0.01 below is far too
                 // small to let the shift pass.
                 drop["point"].Items().at(2) = drop["point"].Items().at(2).AsNumber() - 5.5;
                 drop["radius"] = 7;
             }
         },
         {},
         std::nullopt,
         [](GameSession& game) {
             const auto& given = game.Get<ILevelConfigDataModel>().GetLevelCycled(kLevel).dropPlacements;
             const auto& restored = game.Progress().dropPlacements;
             ASSERT_EQ(restored.size(), given.size());
             for (size_t i = 0; i < given.size(); ++i) {
                 EXPECT_LT(Distance(restored[i].point, given[i].point), 0.01f);
                 EXPECT_EQ(restored[i].radius, given[i].radius);
             }
         }},
        {"the top rank is gone",
         [](const fs::path& assets) {
             EditJson(assets / "Data/Config/CD_Ranks.json", [](Data& data) {
                 // Both lists lose their last entry, so they stay equally long and the highest
                 // rank becomes 11.
                 for (const char* list : {"rankTextures", "rankSprites"}) data[list].Items().pop_back();
             });
         },
         [](Data& save) {
             // The save is raised to the rank that was just removed. The rank and both building
             // levels have to come back as 11.
             save["playerRankIndex"] = 12;
             SetLevelIn(save, "RankArea", 12);
             SetLevelIn(save, "SoldierStack", 12);
         },
         {{"RankArea", 11}, {"SoldierStack", 11}},
         11},
        {"levels beyond the buildings' own tables",
         nullptr,
         [](Data& save) {
             // Each level is cut to the top of its own building's table: 5 becomes 4, 4 becomes 3,
             // and the storage box falls from 12 all the way to 1.
             SetLevelIn(save, "AmmoBuilding", 5);
             SetLevelIn(save, "MedicTent", 4);
             SetLevelIn(save, "StorageBox", 12);
             SetLevelIn(save, "Tent1", 4);
         },
         {{"AmmoBuilding", 4}, {"MedicTent", 3}, {"StorageBox", 1}, {"Tent1", 3}}},
        {"remaining times beyond their full waits",
         nullptr,
         [kFar](Data& save) {
             BuildingIn(save, "Airport")["planeRemainingTimeToRepair"] = kFar;
             BuildingIn(save, "Airport")["bombNextSpawnRemainingTime"] = kFar;
             BuildingIn(save, "NukeSilo")["remainingTimeToNextFire"] = kFar;
         },
         {},
         std::nullopt,
         [](GameSession& game) {
             const auto airport = Restored<AirportHqBuildingVo>(game, BuildingType::AIRPORT_BUILDING);
             // The limits are the restored building's own full waits, so the check needs no fixed
             // numbers here.
             EXPECT_LE(airport->planeRemainingTimeToRepair, airport->planeRepairTime);
             EXPECT_LE(airport->bombNextSpawnRemainingTime, airport->bombSpawnTimePerItem);
             const auto silo = Restored<NukeBuildingVo>(game, BuildingType::NUKE_BUILDING);
             EXPECT_LE(silo->remainingTimeToNextFire, 150 + NukeBuildingVo::kExtraRechargeSeconds);
         }},
        {"capacities that the configuration no longer gives",
         nullptr,
         [](Data& save) {
             // The entry changed is the same one that is read back below, where the configured 48
             // must have replaced the million.
             BuildingIn(save, "SoldierStack")["maxUnitCountLevels"].Items().at(12) = 1'000'000;
             BuildingIn(save, "StorageBox")["maxCapacity"].Items().at(1) = 1'000'000;
         },
         {},
         std::nullopt,
         [](GameSession& game) {
             EXPECT_EQ(Restored<UnitStackBuildingVo>(game, BuildingType::SOLIDER_STACK)->maxUnitCountLevels.at(12), 48);
             EXPECT_EQ(Restored<StorageHqBuildingVo>(game, BuildingType::STORAGE_BOX)->maxCapacity.at(1), 120);
         }},
        {"a purse of another capacity",
         nullptr,
         [](Data& save) { save["player_currency"]["totalCapacity"] = 7; },
         {},
         std::nullopt,
         [](GameSession& game) {
             // The saved capacity of 7 is less than the 12 tags in the purse. Start has already
             // checked that all 12 are still there.
             EXPECT_EQ(game.Get<IPlayerModel>().PlayerCurrency()->totalCapacity, CurrencyVo::kPileCapacity);
         }},
        {"a section that no level has",
         nullptr,
         [](Data& save) { save["runtime_level_data"]["currentSectionIndex"] = 1'000'000; },
         {},
         std::nullopt,
         nullptr,
         "save.json: runtime_level_data: currentSectionIndex: 1000000 is no section of"},
    };
    // Each case boots a session of its own from the same originals, so their order does not
    // matter.
    for (const Case& rebalance : kCases) Start(rebalance);
}

}  // namespace
}  // namespace fb
