#include <gmock/gmock.h>

#include <fstream>

#include "engine/scene/scene_object.h"
#include "engine/storage/preferences.h"
#include "engine/storage/save_store.h"
#include "game/core/flow/unit_placement.h"
#include "game/core/models/config_models.h"
#include "game/core/models/game_model.h"
#include "game/core/models/player_model.h"
#include "game/core/models/runtime_hq_model.h"
#include "game/core/models/saved_keys.h"
#include "game/core/records/runtime_level_data_vo.h"
#include "game/core/records/unit_vo.h"
#include "tests/support/game_test.h"
#include "tools/playtest/bot/bot.h"

namespace fb {
namespace {

namespace fs = std::filesystem;

constexpr CurrencyType kGrey = CurrencyType::DOG_TAG_GREY;
constexpr CurrencyType kYellow = CurrencyType::DOG_TAG_YELLOW;

/// How far a game has come.
struct Standing {
    int level = 0;
    int section = 0;
    int rank = 0;
    int baseLevels = 0;
    int tags = 0;

    bool operator==(const Standing&) const = default;
};

/// Whether `now` has lost nothing of `then`: a later level, or in the same one no earlier section, no lower rank and
/// no smaller base, and where all of those are the same, no fewer tags.
bool StandsAtLeastWhere(const Standing& now, const Standing& then) {
    if (now.level != then.level) return now.level > then.level;
    const auto place = [](const Standing& standing) {
        return std::tuple(standing.section, standing.rank, standing.baseLevels);
    };
    if (now.section < then.section || now.rank < then.rank || now.baseLevels < then.baseLevels) return false;
    return place(now) != place(then) || now.tags >= then.tags;
}

void PrintTo(const Standing& standing, std::ostream* out) {
    *out << "level " << standing.level << ", section " << standing.section << ", rank " << standing.rank
         << ", base levels " << standing.baseLevels << ", tags " << standing.tags;
}

/// A save made part way through a level, whose previous copy holds less than the save itself. Each case damages the
/// pair as a faulty disk, a hand edit or a later version of the game would, and the start that follows must stand at
/// least where the previous copy alone does.
class DamagedSaves : public GameTest {
protected:
    struct Damage {
        const char* name;
        /// Changes the save, and where it is set, the previous copy.
        std::function<void(Data& save)> save = nullptr;
        std::function<void(Data& previous)> previous = nullptr;
        /// Changes the folder after the files have been written.
        std::function<void(const fs::path& folder)> folder = nullptr;
        /// Where set, a part of the error line with which the first start reports the damage, and then the save as it
        /// was found is kept in a copy.
        const char* reported = nullptr;
        /// Undoes the change to the folder once the first start stands, as a folder that can be written again.
        std::function<void(const fs::path& folder)> mend = nullptr;
    };

    void SetUp() override {
        GameTest::SetUp();
        SetLevel("Tent1", 2);
        Carry(kGrey, 5);
        Carry(kYellow, 2);
        SaveNow();
        previousCopy = Now();
        SetLevel("Tent2", 1);
        Carry(kGrey, 3);
        SaveNow();
        ASSERT_FALSE(StandsAtLeastWhere(previousCopy, Now()));
        game->Quit();
        game.reset();
        for (const std::string_view name : {"save.json", "save.json.previous"})
            originals.emplace(name, Read(dataFolder.path / name));
    }

    void SaveNow() {
        game->GetEngine().SetPaused(true);
        game->GetEngine().SetPaused(false);
    }

    Standing Now() const {
        Standing standing{.level = game->Get<IPlayerModel>().currentLevelIndex(),
                          .section = game->Progress().currentSectionIndex,
                          .rank = game->Get<IPlayerModel>().playerRankIndex(),
                          .tags = game->Carried(kGrey) + game->Carried(kYellow)};
        for (const auto& building : game->Get<IRuntimeHqModel>().AllHqBuildings())
            standing.baseLevels += building->buildingStatsVo->buildingLevel;
        return standing;
    }

    static Data Read(const fs::path& file) {
        std::stringstream text;
        text << std::ifstream(file).rdbuf();
        return Data::Parse(text.str(), file.filename().string());
    }

    /// Lays the original pair of files down again, each changed as the case says, in a folder of nothing else.
    void LayDown(const Damage& damage) {
        for (const auto& file : fs::directory_iterator(dataFolder.path)) fs::remove_all(file);
        for (auto [name, contents] : originals) {
            if (const auto& edit = name == "save.json" ? damage.save : damage.previous) edit(contents);
            std::ofstream(dataFolder.path / name) << contents.ToJson();
        }
        if (damage.folder) damage.folder(dataFolder.path);
    }

    /// Boots on the damaged pair, then plays on for a moment and starts twice more: each start stands at least
    /// where the previous copy does, and holds no negative purse.
    void ExpectNothingLostBeyondThePreviousCopy(const Damage& damage) {
        SCOPED_TRACE(damage.name);
        LayDown(damage);
        Boot();
        const std::vector<std::string> errors = TakeErrors();
        if (damage.reported) {
            EXPECT_THAT(errors, testing::Contains(testing::HasSubstr(damage.reported)));
            Data found = originals.at("save.json");
            damage.save(found);
            const fs::path kept = dataFolder.path / "save.json.kept-1";
            EXPECT_TRUE(fs::exists(kept));
            if (fs::exists(kept)) {
                EXPECT_EQ(Read(kept), found);
            }
        }
        if (damage.mend) damage.mend(dataFolder.path);
        for (int start = 0; start < 3; ++start) {
            SCOPED_TRACE(start);
            EXPECT_PRED2(StandsAtLeastWhere, Now(), previousCopy);
            EXPECT_GE(game->Carried(kGrey), 0);
            EXPECT_GE(game->Carried(kYellow), 0);
            game->Run(1);
            QuitAndBoot();
            EXPECT_TRUE(TakeErrors().empty());
        }
    }

    Standing previousCopy;
    std::map<std::string, Data> originals;
};

/// The saved record of the first unit for which `is` holds.
Data& UnitIn(Data& save, const std::function<bool(Data& unit)>& is) {
    for (Data& unit : save["runtime_unit_model"].Items())
        if (is(unit)) return unit;
    throw std::out_of_range("The save holds no such unit");
}

Data& PlayerIn(Data& save) {
    return UnitIn(save, [](Data& unit) { return unit["unitStatsVo"]["isControlledByPlayer"].AsBool(); });
}

Data& EnemyIn(Data& save) {
    return UnitIn(save, [](Data& unit) { return unit["team"].AsNumber() == 1; });
}

/// The saved purse's entry for `type`.
Data& EntryIn(Data& save, CurrencyType type) {
    for (Data& entry : save["player_currency"]["currencies"].Items())
        if (entry["currencyType"] == ToData(type)) return entry;
    throw std::out_of_range("The purse holds no such entry");
}

void ForgetEntry(Data& save, CurrencyType type) {
    auto& entries = save["player_currency"]["currencies"].Items();
    std::erase_if(entries, [type](Data& entry) { return entry["currencyType"] == ToData(type); });
}

/// A save made after the first level's first battle, which the purse has paid for.
void FightABattle(Data& save) { save["runtime_level_data"]["combatCount"] = 1; }

TEST_F(DamagedSaves, NothingIsLostBeyondThePreviousCopy) {
    const auto noWeapon = [](Data& save) { save["runtime_unit_model"].Items().at(1)["weaponType"] = "x"; };
    // A link to a folder that is not there takes the name of the next kept copy, and no copy can be written.
    const auto noCopyCanBeKept = [](const fs::path& folder) {
        fs::create_symlink(folder / "gone" / "copy", folder / "save.json.kept-1");
    };
    const Damage kDamages[] = {
        {"a unit's weapon is no weapon", noWeapon, nullptr, nullptr, "weaponType"},
        {"a number where a position is written",
         [](Data& save) { save["runtime_unit_model"].Items().at(0)["cachedPosition"] = 3; }, nullptr, nullptr,
         "cachedPosition: expected a list, found a number"},
        {"a save of a later format", [](Data& save) { save[KeyValueFile::kFormatKey] = SaveStore::kFormat + 1; },
         nullptr, nullptr, "which is later than this version's"},
        {"the base has lost a building that every base holds",
         [](Data& save) {
             std::erase_if(save["runtime_hq_model"].Items(),
                           [](const Data& building) { return building.Find("name")->AsText() == "MountBuilding"; });
         },
         nullptr, nullptr, "the base has no MOUNT_BUILDING"},
        {"the level to load beyond all that the campaign reaches",
         [](Data& save) { save["loadLevelIndex"] = std::numeric_limits<int>::max(); }, nullptr, nullptr,
         "loadLevelIndex: 2147483647 lies outside"},
        {"a number where the place of a building in the base is written",
         [](Data& save) { save["defaultHqBuildingsOffsetFromOrigin"]["NukeSilo"] = 7; }, nullptr, nullptr,
         "defaultHqBuildingsOffsetFromOrigin.NukeSilo: expected a list, found a number"},
        {"the player on the enemy's side", [](Data& save) { PlayerIn(save)["team"] = 1; }, nullptr, nullptr,
         "is on side 1, where every"},
        {"a tag count below 0", [](Data& save) { EntryIn(save, kGrey)["amount"] = -5; }, nullptr, nullptr,
         "player_currency.currencies[0].amount: -5 lies outside 0 to 10000"},
        {"the player on a side of 7", [](Data& save) { PlayerIn(save)["team"] = 7; }, nullptr, nullptr,
         "team: 7 lies outside 0 to 1"},
        {"the player on a side of -5", [](Data& save) { PlayerIn(save)["team"] = -5; }, nullptr, nullptr,
         "team: -5 lies outside 0 to 1"},
        {"an enemy on a side of 7", [](Data& save) { EnemyIn(save)["team"] = 7; }, nullptr, nullptr,
         "team: 7 lies outside 0 to 1"},
        {"the player's health below 0", [](Data& save) { PlayerIn(save)["unitStatsVo"]["maxHealth"] = -5; }, nullptr,
         nullptr, "unitStatsVo.maxHealth: -5 lies outside 1 to 1000000"},
        {"a pile that holds 7, as another version may give",
         [](Data& save) { save["player_currency"]["totalCapacity"] = 7; }},
        {"a pile that holds -5", [](Data& save) { save["player_currency"]["totalCapacity"] = -5; }, nullptr, nullptr,
         "player_currency.totalCapacity: -5 lies outside 0 to 1000000"},
        {"a purse entry deleted after a battle",
         [](Data& save) {
             FightABattle(save);
             ForgetEntry(save, kGrey);
         },
         nullptr, nullptr, "player_currency: the purse has lost the entry of a kind of tag"},
        {"a purse entry deleted before any battle", [](Data& save) { ForgetEntry(save, kYellow); }, nullptr, nullptr,
         "player_currency: the purse has lost the entry of a kind of tag"},
        {"an empty purse after a battle",
         [](Data& save) {
             FightABattle(save);
             save["player_currency"]["currencies"] = Data::List();
         },
         nullptr, nullptr, "player_currency: the purse has lost the entry of a kind of tag"},
        {"a unit's weapon is no weapon, and the unlock history, which is saved as it is made, has gone",
         [&](Data& save) {
             noWeapon(save);
             save.Erase("unlock_history_model");
         }},
        {"a unit's weapon is no weapon, and the upgrade table, which is saved as it is made, has gone",
         [&](Data& save) {
             noWeapon(save);
             save.Erase("runtime_upgrade_model");
         }},
        {"a unit's weapon is no weapon, and no copy can be kept until the first start stands", noWeapon, nullptr,
         noCopyCanBeKept, nullptr, [](const fs::path& folder) { fs::remove(folder / "save.json.kept-1"); }},
    };
    for (const Damage& damage : kDamages) ExpectNothingLostBeyondThePreviousCopy(damage);
}

/// A record as a later version of the game reads it, which has added a field to it and dropped `dropped`.
template <class T>
struct Later : T {
    static constexpr int kFormat = SaveStore::kFormat + 1;
    static inline std::string dropped;

    int addedField = 7;

    void ListFields(Fields& fields) {
        T::ListFields(fields);
        fields.Dropped(dropped, kFormat)("addedField", addedField).Since(kFormat);
    }
};

TEST_F(DamagedSaves, ALaterFormatThatAddsAFieldAndDropsOneReadsTheSaveWhole) {
    constexpr std::string_view kKey = "runtime_level_data";
    LayDown({"none"});
    Boot();
    KillAllEnemies();
    game->Run(1);
    SaveNow();
    game.reset();
    const fs::path file = dataFolder.path / "save.json";
    const auto saved = KeyValueFile(file, Disk::Real(), SaveStore::kFormat).Get<RuntimeLevelDataVo>(kKey);
    ASSERT_GT(saved.currentSectionIndex + saved.killedEnemyUnitCount + saved.combatCount, 0);

    // Each field that the table says that the record holds today, dropped in turn.
    const SavedKey* row = FindSavedKey(kKey);
    ASSERT_TRUE(row);
    Shapes shapes(SaveStore::kFormat);
    const std::vector<std::string>& fields = shapes.records[row->shape(shapes)];
    ASSERT_EQ(fields.size(), ToData(saved).Entries().size());
    for (const std::string& field : fields) {
        Later<RuntimeLevelDataVo>::dropped = field.substr(0, field.find(':'));
        SCOPED_TRACE(Later<RuntimeLevelDataVo>::dropped);
        const auto read =
            KeyValueFile(file, Disk::Real(), Later<RuntimeLevelDataVo>::kFormat).Get<Later<RuntimeLevelDataVo>>(kKey);
        Data expected = ToData(saved);
        ASSERT_TRUE(expected.Erase(Later<RuntimeLevelDataVo>::dropped));
        expected["addedField"] = 7;
        EXPECT_EQ(ToData(read), expected);
    }
    EXPECT_TRUE(TakeErrors().empty());
}

TEST_F(DamagedSaves, ASaveMadeBeforeSavesHadAFormatLoadsWithAllItsProgress) {
    for (const auto& file : fs::directory_iterator(dataFolder.path)) fs::remove_all(file);
    for (const auto& file : fs::directory_iterator(fs::path(FB_SAVES_FOLDER) / "without_format"))
        fs::copy_file(file, dataFolder.path / file.path().filename());
    Boot();
    EXPECT_TRUE(TakeErrors().empty());
    // As the version that made it reports it: level 0, section 2, rank 1, four buildings at level 1, 10 tags.
    EXPECT_EQ(Now(), (Standing{.level = 0, .section = 2, .rank = 1, .baseLevels = 4, .tags = 10}));
    EXPECT_EQ(game->Carried(kGrey), 2);
    for (const std::string_view building : {"Tent1", "Tent2", "RankArea", "SoldierStack"})
        EXPECT_EQ(LevelOf(building), 1) << building;
}

TEST_F(DamagedSaves, FoldersInTheWayOfThePreviousCopyOrTheNewFileAreMovedAsideAndTheNextLevelIsSaved) {
    constexpr const char* kInTheWay[] = {"save.json.previous", "save.json.new", "preferences.json.previous",
                                         "preferences.json.new"};
    LayDown({.name = "folders in the way", .folder = [&](const fs::path& folder) {
                 std::ofstream(folder / "preferences.json") << "{}";
                 for (const char* name : kInTheWay) {
                     fs::remove(folder / name);
                     fs::create_directory(folder / name);
                     std::ofstream(folder / name / "notes.txt") << Data(name).ToJson();
                 }
             }});
    Boot();
    SwitchToLevel(1);
    QuitAndBoot();
    EXPECT_EQ(game->Get<IPlayerModel>().currentLevelIndex(), 1);
    EXPECT_EQ(Preferences::GetInt("ky_LevelIndex"), 1);

    // Nothing that stood in the way is lost: each is kept under a name that no commit takes.
    std::set<std::string> keptNotes;
    for (const auto& entry : fs::recursive_directory_iterator(dataFolder.path))
        if (entry.path().filename() == "notes.txt") keptNotes.insert(Read(entry.path()).AsText());
    EXPECT_EQ(keptNotes.size(), std::size(kInTheWay));
}

/// A save made in the second section of a late level, and its previous copy from the first.
class UnusableSaves : public GameTest {
protected:
    static constexpr int kLevel = 5;
    static constexpr float kMostSecondsToWin = 1500;

    void SetUp() override {
        GameTest::SetUp();
        SwitchToLevel(kLevel);
        Carry(kGrey, 5);
        game->GetEngine().SetPaused(true);
        game->GetEngine().SetPaused(false);
        KillAllEnemies();
        Teleport(Units(PoolKey::Flag_Enemy_1).at(0)->gameObjectRef->Position() + kRight * 1.5f);
        ASSERT_TRUE(game->RunUntil([this] { return game->Progress().currentSectionIndex == 1; }, 15));
        ASSERT_TRUE(game->RunUntil([this] { return game->Status() == GameStatus::ON_IDLE; }, 15));
        game->Quit();
        game.reset();
        for (const std::string_view name : {"save.json", "save.json.previous"}) {
            std::stringstream text;
            text << std::ifstream(dataFolder.path / name).rdbuf();
            originals.emplace(name, text.str());
        }
    }

    std::map<std::string, std::string> originals;
};

TEST_F(UnusableSaves, WhenNeitherCopyCanBeUsedOnlyTheLevelStartsAnewAndCanBeWon) {
    const std::pair<const char*, std::function<void(std::string & text)>> kDamages[] = {
        {"both copies are cut in half", [](std::string& text) { text.resize(text.size() / 2); }},
        {"the level to load of both copies lies below the level being played",
         [](std::string& text) {
             Data save = Data::Parse(text, "save.json");
             save["loadLevelIndex"] = 0;
             text = save.ToJson();
         }},
        {"neither copy has a level to load that can be used",
         [](std::string& text) {
             Data save = Data::Parse(text, "save.json");
             save["loadLevelIndex"] = "x";
             text = save.ToJson();
         }},
    };
    for (const auto& [damage, edit] : kDamages) {
        SCOPED_TRACE(damage);
        for (const auto& file : fs::directory_iterator(dataFolder.path))
            if (file.path().filename().string().starts_with("save.json")) fs::remove(file);
        for (auto [name, text] : originals) {
            edit(text);
            std::ofstream(dataFolder.path / name) << text;
        }
        Boot();
        EXPECT_FALSE(TakeErrors().empty());
        const IPlayerModel& player = game->Get<IPlayerModel>();
        EXPECT_EQ(player.currentLevelIndex(), kLevel);
        EXPECT_GE(player.playerRankIndex(), StartingRank(game->Get<ILevelConfigDataModel>(), kLevel));

        Bot bot(*game, {});
        EXPECT_TRUE(bot.WinLevel(kMostSecondsToWin));
        EXPECT_EQ(player.currentLevelIndex(), kLevel + 1);
        TakeErrors();
        game.reset();
    }
}

}  // namespace
}  // namespace fb
