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
#include "game/core/models/runtime_level_data_model.h"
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
        /// Where a reported save is kept.
        const char* keptAs = "save.json.kept-1";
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
        savedCopy = Now();
        ASSERT_FALSE(StandsAtLeastWhere(previousCopy, savedCopy));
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
            const fs::path kept = dataFolder.path / damage.keptAs;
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
    Standing savedCopy;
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

/// The save as a version wrote it that gave saves no format, with a purse that holds no entry.
void EmptyPurseOfTheFirstFormat(Data& save) {
    save.Erase(KeyValueFile::kFormatKey);
    save["player_currency"]["currencies"] = Data::List();
}

TEST_F(DamagedSaves, NothingIsLostBeyondThePreviousCopy) {
    const auto noWeapon = [](Data& save) { save["runtime_unit_model"].Items().at(1)["weaponType"] = "x"; };
    // A link to a folder that is not there stands at the name of the first kept copy, which goes beside it.
    const auto linkToNowhere = [](const fs::path& folder) {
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
        {"a unit's weapon is no weapon, and a link to nowhere stands at the name of the first kept copy", noWeapon,
         nullptr, linkToNowhere, "weaponType", nullptr, "save.json.kept-2"},
        {"both keys of the level are deleted",
         [](Data& save) {
             save.Erase("currentLevelIndex");
             save.Erase("loadLevelIndex");
         },
         nullptr, nullptr, "save.json: currentLevelIndex: missing from a save of format 2, where every save holds it"},
        {"the places of the base's buildings are deleted",
         [](Data& save) { save.Erase("defaultHqBuildingsOffsetFromOrigin"); }, nullptr, nullptr,
         "save.json: defaultHqBuildingsOffsetFromOrigin: missing from a save of format 2, where every save that holds "
         "a base holds it"},
        {"a purse of the first format emptied after a battle",
         [](Data& save) {
             FightABattle(save);
             EmptyPurseOfTheFirstFormat(save);
         },
         nullptr, nullptr, "save.json: player_currency: the first level has had a battle, and the purse never held"},
    };
    for (const Damage& damage : kDamages) ExpectNothingLostBeyondThePreviousCopy(damage);
}

TEST_F(DamagedSaves, AnEmptyPurseOfTheFirstFormatLoadsWhereNoTagCanHaveBeenPaidFromIt) {
    LayDown({"an empty purse before any battle", EmptyPurseOfTheFirstFormat});
    Boot();
    EXPECT_TRUE(TakeErrors().empty());
    Standing emptied = savedCopy;
    emptied.tags = 0;
    EXPECT_EQ(Now(), emptied);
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

/// A save made in the second section of a late level, and its previous copy from the first. The base holds buildings
/// carried from earlier levels.
class UnusableSaves : public GameTest {
protected:
    static constexpr int kLevel = 5;
    static constexpr float kMostSecondsToWin = 1500;
    static constexpr const char* kCarriedBuildings[] = {"Statue", "Airport", "NukeSilo", "StorageBox"};
    static constexpr int kCarriedLevel = 1;

    void SetUp() override {
        GameTest::SetUp();
        SwitchToLevel(kLevel);
        for (const char* building : kCarriedBuildings) SetLevel(building, kCarriedLevel);
        Carry(kGrey, 5);
        SaveNow();
        KillAllEnemies();
        Teleport(Units(PoolKey::Flag_Enemy_1).at(0)->gameObjectRef->Position() + kRight * 1.5f);
        ASSERT_TRUE(game->RunUntil([this] { return game->Progress().currentSectionIndex == 1; }, 15));
        ASSERT_TRUE(game->RunUntil([this] { return game->Status() == GameStatus::ON_IDLE; }, 15));
        game->Quit();
        game.reset();
        KeepOriginals();
    }

    void SaveNow() {
        game->GetEngine().SetPaused(true);
        game->GetEngine().SetPaused(false);
    }

    void KeepOriginals() {
        originals.clear();
        for (const std::string_view name : {"save.json", "save.json.previous", "preferences.json"}) {
            std::stringstream text;
            text << std::ifstream(dataFolder.path / name).rdbuf();
            originals.emplace(name, text.str());
        }
    }

    /// Lays the original pair down again, each changed by its own edit where it has one, beside the preferences as
    /// they were.
    void LayDown(const std::function<void(std::string& text)>& save,
                 const std::function<void(std::string& text)>& previous) {
        for (const auto& file : fs::directory_iterator(dataFolder.path)) fs::remove_all(file);
        for (auto [name, text] : originals) {
            if (const auto& edit = name == "save.json" ? save : name == "save.json.previous" ? previous : nullptr)
                edit(text);
            std::ofstream(dataFolder.path / name) << text;
        }
    }

    size_t TagsOnTheGround() const {
        return game->Get<IRuntimeLevelDataModel>()
            .groundedDogTags()
            ->GetAllGroundedDogTags()
            .value_or(std::vector<GroundedDogTagsVo::GroundedDogTag>())
            .size();
    }

    std::map<std::string, std::string> originals;
};

/// An edit of the save's text as a tree of values.
std::function<void(std::string& text)> Edit(const std::function<void(Data& save)>& edit) {
    return [edit](std::string& text) {
        Data save = Data::Parse(text, "save.json");
        edit(save);
        text = save.ToJson();
    };
}

/// Sets both keys of the level to `value`, or deletes them where it is empty.
std::function<void(std::string& text)> LevelIndicesTo(const std::optional<Data>& value) {
    return Edit([value](Data& save) {
        for (const char* key : {"currentLevelIndex", "loadLevelIndex"})
            if (value)
                save[key] = *value;
            else
                save.Erase(key);
    });
}

TEST_F(UnusableSaves, WhenNeitherCopyCanBeUsedOnlyTheLevelStartsAnewAndCanBeWon) {
    struct Damage {
        const char* name;
        std::function<void(std::string& text)> edit;
        /// Whether the base can still be read, so that what a won level carries is carried here too.
        bool isBaseReadable = true;
        /// Where set, a part of the line that reports the damage of the previous copy.
        const char* reportedOfThePrevious = nullptr;
    };
    const Damage kDamages[] = {
        {"both copies are cut in half", [](std::string& text) { text.resize(text.size() / 2); }, false},
        {"the level to load of both copies lies below the level being played",
         Edit([](Data& save) { save["loadLevelIndex"] = 0; })},
        {"neither copy has a level to load that can be used", Edit([](Data& save) { save["loadLevelIndex"] = "x"; })},
        {"neither copy has a level that can be used", LevelIndicesTo(Data("x"))},
        {"neither copy has a level, which is null", LevelIndicesTo(Data())},
        {"neither copy has a level, which is far too large", LevelIndicesTo(Data(1e308))},
        {"neither copy has a level", LevelIndicesTo(std::nullopt), true,
         "save.json.previous: currentLevelIndex: missing from a save of format"},
        {"neither copy is in a section that the level has",
         Edit([](Data& save) { save["runtime_level_data"]["currentSectionIndex"] = 99; })},
        {"neither copy holds the places of the base's buildings",
         Edit([](Data& save) { save.Erase("defaultHqBuildingsOffsetFromOrigin"); })},
    };
    for (const auto& [damage, edit, isBaseReadable, reportedOfThePrevious] : kDamages) {
        SCOPED_TRACE(damage);
        LayDown(edit, edit);
        Boot();
        const std::vector<std::string> errors = TakeErrors();
        EXPECT_FALSE(errors.empty());
        if (reportedOfThePrevious) {
            EXPECT_THAT(errors, testing::Contains(testing::HasSubstr(reportedOfThePrevious)));
        }
        const IPlayerModel& player = game->Get<IPlayerModel>();
        EXPECT_EQ(player.currentLevelIndex(), kLevel);
        // The preferences kept the level, and nothing has written another over it.
        EXPECT_EQ(Preferences::GetInt("ky_LevelIndex"), kLevel);
        EXPECT_GE(player.playerRankIndex(), StartingRank(game->Get<ILevelConfigDataModel>(), kLevel));
        if (isBaseReadable) {
            for (const char* building : kCarriedBuildings) EXPECT_EQ(LevelOf(building), kCarriedLevel) << building;
        }

        Bot bot(*game, {});
        EXPECT_TRUE(bot.WinLevel(kMostSecondsToWin));
        EXPECT_EQ(player.currentLevelIndex(), kLevel + 1);
        TakeErrors();
        game.reset();
    }
}

// Both copies hold tags on the ground; each case damages the save alone, and the start goes on from the previous copy.
TEST_F(UnusableSaves, ASaveThatHasLostAKeyThatEverySaveHoldsGoesOnFromThePreviousCopy) {
    LayDown(nullptr, nullptr);
    Boot();
    KillAllEnemies();
    ASSERT_TRUE(game->RunUntil([this] { return game->Status() == GameStatus::ON_IDLE; }, 15));
    ASSERT_GT(TagsOnTheGround(), 0u);
    SaveNow();
    Carry(kGrey, 1);
    std::map<std::string, Vec3> places;
    for (const auto& building : game->Get<IRuntimeHqModel>().AllHqBuildings())
        places[building->name] = building->gameObjectRef->Position();
    game->Quit();
    game.reset();
    KeepOriginals();
    Data previous = Data::Parse(originals.at("save.json.previous"), "save.json.previous");
    Data save = Data::Parse(originals.at("save.json"), "save.json");
    const int grey = static_cast<int>(EntryIn(previous, kGrey)["amount"].AsNumber());
    ASSERT_NE(EntryIn(save, kGrey)["amount"].AsNumber(), grey);
    const size_t tags = previous["runtime_level_data_ground_tags"]["groundedDogTags"].Items().size();
    ASSERT_GT(tags, 0u);

    const std::pair<const char*, std::function<void(std::string & text)>> kDamages[] = {
        {"both keys of the level are deleted", LevelIndicesTo(std::nullopt)},
        {"the places of the base's buildings are deleted",
         Edit([](Data& save) { save.Erase("defaultHqBuildingsOffsetFromOrigin"); })},
        {"the record of the ground is null",
         Edit([](Data& save) { save["runtime_level_data_ground_tags"]["groundedDogTags"] = Data(); })},
    };
    for (const auto& [damage, edit] : kDamages) {
        SCOPED_TRACE(damage);
        LayDown(edit, nullptr);
        Boot();
        EXPECT_THAT(TakeErrors(), testing::Contains(testing::HasSubstr("save.json")));
        EXPECT_EQ(game->Get<IPlayerModel>().currentLevelIndex(), kLevel);
        EXPECT_EQ(game->Progress().currentSectionIndex, 1);
        EXPECT_EQ(game->Carried(kGrey), grey);
        EXPECT_EQ(TagsOnTheGround(), tags);
        QuitAndBoot();
        EXPECT_TRUE(TakeErrors().empty());
        EXPECT_EQ(game->Carried(kGrey), grey);
        EXPECT_EQ(TagsOnTheGround(), tags);
        for (const auto& building : game->Get<IRuntimeHqModel>().AllHqBuildings())
            EXPECT_EQ(building->gameObjectRef->Position(), places.at(building->name)) << building->name;
        game.reset();
    }
}

}  // namespace
}  // namespace fb
