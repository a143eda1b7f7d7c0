/*
 * Holds the shape of the saved records to text pictures, one for each save format, and holds real
 * older saves to the progress they must load with. A describe function turns a format number into
 * text, and one comparison serves both the game's records and a small record that a test changes
 * on purpose, so the advice it prints is tested too. The later tests lay a stored save in the data
 * folder, boot the game on it, and compare its state or the files it writes. A save has to be laid
 * down before the boot, and the game let go before the next one is.
 */
#include <gmock/gmock.h>

#include <cstdlib>
#include <fstream>

#include "engine/storage/preferences.h"
#include "engine/storage/save_store.h"
#include "game/core/models/player_model.h"
#include "game/core/models/runtime_hq_model.h"
#include "game/core/models/runtime_unit_model.h"
#include "game/core/models/saved_keys.h"
#include "game/core/records/runtime_level_data_vo.h"
#include "tests/support/game_test.h"
#include "tools/playtest/bot/bot.h"

namespace fb {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

/// Describes what a save of a format holds, and each format that the records name.
using Describe = std::function<std::string(int format, std::vector<std::pair<std::string, int>>* formatsNamed)>;

// Only its presence counts, since the test asks whether getenv gives null: a value of 0 refreshes
// too.
constexpr const char* kRefreshVariable = "FB_REFRESH_SAVE_PICTURES";
// Spells the variable's name out again, so renaming kRefreshVariable means changing this as well,
// or the advice would set a variable that nothing reads.
constexpr const char* kRefreshCommand = "FB_REFRESH_SAVE_PICTURES=1 ./test -R SavedFormats";

// Format 3 gives "format-3.txt". Writing, reading and the checks for existence all go through
// here, so they agree on the name.
fs::path PictureOf(const fs::path& folder, int format) { return folder / fmt::format("format-{}.txt", format); }

// A file that cannot be opened reads as an empty string, so a caller that must tell a missing file
// from an empty one checks for it first, as FormatProblems does.
std::string Read(const fs::path& file) {
    std::ifstream in(file);
    return {std::istreambuf_iterator<char>(in), {}};
}

/// What is wrong with the records of a game whose saves are of `format`, held against the pictures in `folder`: one
/// line for each problem, which says what to do about it.
std::vector<std::string> FormatProblems(const Describe& describe, int format, const fs::path& folder) {
    std::vector<std::string> problems;
    std::vector<std::pair<std::string, int>> named;
    // The text is dropped here: this call only collects which fields name which formats.
    describe(format, &named);
    // With saves of format 5, a field that names 5 passes and one that names 6 is reported.
    for (const auto& [field, since] : named)
        if (since > format)
            problems.push_back(
                fmt::format("{} names format {}, which is beyond the saves' format {}: raise "
                            "SaveStore::kFormat to {}, and refresh the pictures with `{}`",
                            field, since, format, since, kRefreshCommand));
    // A field of a later format also changes the pictures of earlier ones, so going on would bury
    // the advice to raise the format under mismatches with the same cause.
    if (!problems.empty()) return problems;
    // Old formats are checked along with the newest, because today's records must still describe
    // what each of them holds.
    for (int each = KeyValueFile::kFirstFormat; each <= format; ++each) {
        const fs::path picture = PictureOf(folder, each);
        if (!fs::exists(picture)) {
            problems.push_back(
                fmt::format("There is no picture of what a save of format {} holds: once the records "
                            "are as that format saves them, make it with `{}`",
                            each, kRefreshCommand));
        } else if (Read(picture) != describe(each, nullptr)) {
            // The picture's format and the advised one differ: with saves of format 5 and a
            // mismatch in picture 3, the line speaks of format 3 but advises 6, one above the
            // newest.
            problems.push_back(fmt::format(
                "A save of format {} no longer holds what {} shows: a saved field was added, dropped or given another "
                "bound. Where saves of format {} are read otherwise now, raise SaveStore::kFormat to {} and declare "
                "the change with Since({}) or Dropped(name, {}); where every save that some version wrote still reads "
                "as it did (a wider bound), refresh the pictures with `{}`",
                each, picture.filename().string(), each, format + 1, format + 1, format + 1, kRefreshCommand));
        }
    }
    return problems;
}

/// Writes the picture of each format into `folder`.
void Refresh(const Describe& describe, int format, const fs::path& folder) {
    // An output stream makes no folders and would fail without a word, so the folder has to be
    // there first. Pictures that exist are overwritten, but those of formats above `format` stay
    // where they are.
    fs::create_directories(folder);
    for (int each = KeyValueFile::kFirstFormat; each <= format; ++each)
        std::ofstream(PictureOf(folder, each)) << describe(each, nullptr);
}

TEST(SavedFormats, EachFormatHoldsWhatItsPictureShowsAndNamesNoLaterFormat) {
    const fs::path folder = FB_SAVE_PICTURES_FOLDER;
    // Refreshing comes before the comparison, so one run both rewrites the pictures and checks the
    // result. A field that names a format beyond the saves' own still fails then.
    if (std::getenv(kRefreshVariable)) Refresh(DescribeSave, SaveStore::kFormat, folder);
    // Each problem is a failure of its own that does not stop the test, so a single run lists them
    // all.
    for (const std::string& problem : FormatProblems(DescribeSave, SaveStore::kFormat, folder))
        ADD_FAILURE() << problem;
    // Refresh deletes nothing, so a picture left over from a higher format shows up only through
    // this check.
    EXPECT_FALSE(fs::exists(PictureOf(folder, SaveStore::kFormat + 1)))
        << "There is a picture of a format beyond SaveStore::kFormat";
}

/// A record of a test's own, which each case changes as a maintainer might.
struct Recruit {
    enum class Change { NONE, ADDED, ADDED_SINCE_THIS_FORMAT, REMOVED, BOUND, SINCE_BEYOND, DROPPED_BEYOND, RAISED };
    // Static because Shapes::Of is given only the type, with no object that could carry the
    // setting. It outlives a test, so whoever changes it must set it back to NONE.
    static inline Change change = Change::NONE;
    static constexpr int kFormat = SaveStore::kFormat;

    int health = 0;
    int shield = 0;
    int armour = 0;

    // With NONE the record lists health and armour. The shield member exists throughout but is
    // listed only by the cases that add it, so the struct itself never has to change.
    void ListFields(Fields& fields) {
        // Moves the upper bound from 10 to 20 and leaves the names alone, so only the description
        // of the bound can give the change away.
        fields("health", health).Within(0, change == Change::BOUND ? 20 : 10);
        if (change != Change::REMOVED) fields("armour", armour);
        if (change == Change::ADDED) fields("shield", shield);
        // Names the current format, which is not beyond the saves', so the check of named formats
        // lets it pass and only the earlier picture exposes it.
        if (change == Change::ADDED_SINCE_THIS_FORMAT) fields("shield", shield).Since(kFormat);
        if (change == Change::SINCE_BEYOND) fields("shield", shield).Since(kFormat + 1);
        if (change == Change::DROPPED_BEYOND) fields.Dropped("armour", kFormat + 1);
        // Both calls name kFormat + 1, which is accepted because this case is run with saves of
        // that format.
        if (change == Change::RAISED) fields("shield", shield).Since(kFormat + 1).Dropped("armour", kFormat + 1);
    }
};

// The text is what Shapes::Of returns, then each line noted for Recruit. Of has to run first: it
// is what fills the entry that at() looks up, and at() throws without one. A caller that passes
// null for `formatsNamed` gets the text alone; otherwise the vector is replaced, not appended to.
std::string DescribeRecruit(int format, std::vector<std::pair<std::string, int>>* formatsNamed) {
    Shapes shapes(format);
    std::string text = shapes.Of<Recruit>() + '\n';
    for (const std::string& line : shapes.records.at("Recruit")) text += line + '\n';
    if (formatsNamed) *formatsNamed = shapes.formatsNamed;
    return text;
}

TEST(SavedFormats, ASavedRecordThatChangesWithoutANewFormatFailsWithALineThatSaysWhatToDo) {
    using Change = Recruit::Change;
    constexpr int kFormat = SaveStore::kFormat;
    const TestFolder pictures;
    Recruit::change = Change::NONE;
    // Drawn once from the unchanged record. All the cases below are held against these same
    // pictures, so nothing may refresh them before the loop ends.
    Refresh(DescribeRecruit, kFormat, pictures.path);
    // The change, the format of the saves that the game writes after it, and a part of the line that says what to do.
    const std::tuple<const char*, Change, int, std::string> kCases[] = {
        {"nothing changes", Change::NONE, kFormat, ""},
        {"a field is added", Change::ADDED, kFormat, fmt::format("raise SaveStore::kFormat to {}", kFormat + 1)},
        {"a field is added since this format", Change::ADDED_SINCE_THIS_FORMAT, kFormat,
         fmt::format("declare the change with Since({})", kFormat + 1)},
        {"a field is removed", Change::REMOVED, kFormat, fmt::format("or Dropped(name, {})", kFormat + 1)},
        {"a bound changes", Change::BOUND, kFormat, fmt::format("refresh the pictures with `{}`", kRefreshCommand)},
        {"a field is added since a later format", Change::SINCE_BEYOND, kFormat,
         fmt::format("Recruit.shield names format {}, which is beyond", kFormat + 1)},
        {"a field is dropped in a later format", Change::DROPPED_BEYOND, kFormat,
         fmt::format("Recruit.armour names format {}, which is beyond", kFormat + 1)},
        {"the format is raised with the change", Change::RAISED, kFormat + 1,
         fmt::format("no picture of what a save of format {} holds", kFormat + 1)},
    };
    for (const auto& [name, change, format, advice] : kCases) {
        SCOPED_TRACE(name);
        Recruit::change = change;
        const std::vector<std::string> problems = FormatProblems(DescribeRecruit, format, pictures.path);
        // An empty advice stands for a case in which no problem at all may be reported.
        if (advice.empty()) {
            EXPECT_THAT(problems, testing::IsEmpty());
        } else {
            // One line with the advice is enough, since a single change can upset the pictures of
            // several formats and give a line for each.
            EXPECT_THAT(problems, testing::Contains(HasSubstr(advice)));
        }
    }
    // Once the format is raised, refreshing rewrites the earlier formats' pictures too, which say what came or went in
    // a later format.
    const std::string first = Read(PictureOf(pictures.path, kFormat));
    // The record is still as the last case left it, so the RAISED row must stay last in the table.
    Refresh(DescribeRecruit, kFormat + 1, pictures.path);
    EXPECT_THAT(FormatProblems(DescribeRecruit, kFormat + 1, pictures.path), testing::IsEmpty());
    EXPECT_THAT(Read(PictureOf(pictures.path, kFormat)), testing::Ne(first));
    // Puts the shared setting back, so that no later use of Recruit in this process sees a changed
    // record.
    Recruit::change = Change::NONE;
}

/// Saves that players hold, made by earlier versions of the game.
class SavesThatPlayersHold : public GameTest {
protected:
    // Does nothing, so that a test can fill the data folder before it calls Boot itself.
    void SetUp() override {}

    // The folder is emptied first, so that no file of one save is left beside another's, and
    // because copy_file fails on a name that is already taken. A save's folder must be flat:
    // copy_file does not copy folders.
    void LayDown(std::string_view save) {
        for (const auto& file : fs::directory_iterator(dataFolder.path)) fs::remove_all(file);
        for (const auto& file : fs::directory_iterator(fs::path(FB_SAVES_FOLDER) / save))
            fs::copy_file(file, dataFolder.path / file.path().filename());
    }

    /// Where the game stands, as `playtest state` reports it.
    Data State() const {
        // These keys are the ones in the JSON of kSavesThatPlayersHold, so a key added here has to
        // be added to each row there.
        Data state = Data::Map();
        state["level"] = game->Get<IPlayerModel>().currentLevelIndex();
        state["section"] = game->Progress().currentSectionIndex;
        state["rank"] = game->Get<IPlayerModel>().playerRankIndex();
        state["grey"] = game->Carried(CurrencyType::DOG_TAG_GREY);
        state["yellow"] = game->Carried(CurrencyType::DOG_TAG_YELLOW);
        for (const auto& building : game->Get<IRuntimeHqModel>().AllHqBuildings())
            state["buildings"][building->name] = building->buildingStatsVo->buildingLevel;
        state["units"] = static_cast<int>(game->Get<IRuntimeUnitModel>().AllUnits().size());
        return state;
    }

    // Defined below the table of saves that it loops over.
    void ExpectEachToLoadWithExactlyItsProgress();

    // Reads the file anew at each call, so a test can keep what a save held before the game writes
    // over it.
    Data Saved(std::string_view name) const { return Data::Parse(Read(dataFolder.path / name), std::string(name)); }
};

// As `build/playtest state --save-dir` reported each save with the version that made it.
constexpr std::pair<const char*, const char*> kSavesThatPlayersHold[] = {
    {"without_format",
     R"({"level":0,"section":2,"rank":1,"grey":2,"yellow":8,"buildings":{"Tent1":1,"Tent2":1,"Tent3":0,"Tent4":0,)"
     R"("AmmoBuilding":0,"TankHangar":0,"TankStack":0,"MedicTent":0,"Mortar1":0,"Mortar2":0,"RankArea":1,)"
     R"("Dispenser":0,"SoldierStack":1,"ChargeArea":0,"HealZone":0,"StorageBox":0,"Exchange":0,"NukeSilo":0,)"
     R"("Airport":0,"Statue":0,"MountBuilding":0},"units":18})"},
    // Part way through a late level, with a crate, a drop pod, tanks, a horse, the plane and the storage box.
    {"second_format_late_level",
     R"({"level":4,"section":0,"rank":8,"grey":13,"yellow":34,"buildings":{"Tent1":3,"Tent2":2,"Tent3":2,"Tent4":0,)"
     R"("AmmoBuilding":2,"TankHangar":1,"TankStack":0,"MedicTent":2,"Mortar1":1,"Mortar2":1,"RankArea":8,)"
     R"("Dispenser":0,"SoldierStack":8,"ChargeArea":0,"HealZone":0,"StorageBox":1,"Exchange":0,"NukeSilo":1,)"
     R"("Airport":1,"Statue":0,"MountBuilding":0},"units":34})"},
};

void SavesThatPlayersHold::ExpectEachToLoadWithExactlyItsProgress() {
    for (const auto& [save, state] : kSavesThatPlayersHold) {
        SCOPED_TRACE(save);
        LayDown(save);
        Boot();
        // Both sides go through Data and back to text, so the layout of the literals in the table
        // does not matter.
        EXPECT_EQ(State().ToJson(), Data::Parse(state, "state").ToJson());
        EXPECT_THAT(TakeErrors(), testing::IsEmpty());
        // Lets the game go before the next pass empties the folder that it was using.
        game.reset();
    }
}

TEST_F(SavesThatPlayersHold, EachFormatLoadsWithExactlyItsProgress) { ExpectEachToLoadWithExactlyItsProgress(); }

// The fastest tent's soldier comes more slowly, as a next version's balance may have it.
TEST_F(SavesThatPlayersHold, EachFormatLoadsWithExactlyItsProgressUnderAnotherBalance) {
    // The balance is changed in a copy, so the assets that other tests load stay as they are.
    const TestFolder assets;
    fs::copy(TestAssetsFolder(), assets.path, fs::copy_options::recursive);
    const fs::path entities = assets.path / "Data/Config/CD_EntityData.json";
    std::string text = Read(entities);
    const std::string fastest = R"("spawnInterval": 1.5,)";
    // The text is matched to the letter, so another layout of the config stops the test here.
    // Without this, replace would be given npos and throw.
    ASSERT_NE(text.find(fastest), std::string::npos);
    text.replace(text.find(fastest), fastest.size(), R"("spawnInterval": 1.6,)");
    // The stream is a temporary that closes at the end of this statement, so the file is complete
    // before the game boots.
    std::ofstream(entities) << text;
    // Has to be set before the boots, which happen inside the call below. The expected states are
    // the same as under the usual balance.
    options.assetsFolder = assets.path;
    ExpectEachToLoadWithExactlyItsProgress();
}

// The keys that no model writes again once the level stands, and their values in the save of the first format.
TEST_F(SavesThatPlayersHold, ASaveOfTheFirstFormatPlayedThroughALevelIsWrittenWholeAtTodaysFormat) {
    LayDown("without_format");
    // Taken before the boot, because the game writes over this file.
    Data earlier = Saved("save.json");
    Boot();
    Bot bot(*game, {});
    ASSERT_TRUE(bot.WinLevel(600));
    game->Quit();
    // A second round makes the game read back what it has just written and write again. Both
    // save.json and save.json.previous are then expected to be of today's format.
    Boot();
    game->Quit();
    game.reset();

    Data save = Saved("save.json");
    Data previous = Saved("save.json.previous");
    EXPECT_EQ(save[KeyValueFile::kFormatKey].ToJson(), Data(SaveStore::kFormat).ToJson());
    EXPECT_EQ(previous[KeyValueFile::kFormatKey].ToJson(), Data(SaveStore::kFormat).ToJson());
    EXPECT_EQ(Saved("preferences.json")[KeyValueFile::kFormatKey].ToJson(), Data(Preferences::kFormat).ToJson());
    // The save began at level 0, so winning one level leaves 1.
    EXPECT_EQ(save["currentLevelIndex"].ToJson(), "1");
    for (const char* key : {"tutorial_SHOW_FIRST_TENT_0", "runtime_upgrade_model", "defaultHqBuildingsOffsetFromOrigin",
                            "currentMount", "upgrade_model_currentUpgradeLevel"}) {
        SCOPED_TRACE(key);
        // Makes a lost key fail as missing, before its value is compared.
        ASSERT_TRUE(save.Find(key));
        EXPECT_EQ(save[key].ToJson(), earlier[key].ToJson());
    }
    // Every value reads by today's rules, and the version before today's keeps the file aside as a later format's.
    KeyValueFile today(dataFolder.path / "save.json", Disk::Real(), SaveStore::kFormat);
    for (const auto& [key, value] : save.Entries()) {
        // Keys without a row in the table of saved keys are passed over.
        if (const SavedKey* row = FindSavedKey(key)) {
            DataCursor at(value, key);
            // The cursor is made by hand here, so it has to be told by which format's rules to
            // read.
            at.format = SaveStore::kFormat;
            // A value already in today's form comes back from the rewrite unchanged, so a
            // difference means that one in an older form was carried along.
            EXPECT_EQ(row->rewrite(*row, at).ToJson(), value.ToJson()) << key;
        }
    }
    // Plays the part of a version one format behind: it must find no level index and report
    // exactly one error. It comes last because it sets the file aside.
    KeyValueFile before(dataFolder.path / "save.json", Disk::Real(), SaveStore::kFormat - 1);
    EXPECT_FALSE(before.Has("currentLevelIndex"));
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(HasSubstr("which is later than this version's")));
}

}  // namespace
}  // namespace fb
