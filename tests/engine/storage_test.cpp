/*
 * Drives the key-value files behind the saved game and the preferences in a real folder and checks
 * what is left on disk after good, failed and damaged commits. Some tests go through SaveStore and
 * Preferences, where frames, pausing, quitting and Restart cause the writes and reads; others
 * build a KeyValueFile of their own, so that a FaultyDisk can stand between it and the folder. A
 * typical test plants files with Put, loads or commits, takes the reported errors and compares the
 * files' text with Saved or with the planted bytes.
 */
#include <gmock/gmock.h>

#include <fstream>

#include "engine/storage/preferences.h"
#include "engine/storage/save_store.h"
#include "tests/support/engine_test.h"

namespace fb {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;

/// Fails one step of a commit. It writes a few bytes at a time, so a failed write leaves half a file.
class FaultyDisk : public Disk {
public:
    // The step that fails from now on: "open", "open a copy", "write", "hold", "sync" or "rename",
    // and empty for none. It is compared as a whole string, so a misspelt step fails nothing.
    // Tests change it while a store is in use to break the disk and mend it again.
    std::string fault;

    // Each opened file starts a new count of writes, so the first write to it gets through even
    // under a write fault. Copies are known by ".kept-" in their name, which lets "open a copy"
    // fail them while the store's other files still open.
    int Open(const fs::path& path) override {
        _writes = 0;
        const bool isCopy = path.filename().string().find(".kept-") != std::string::npos;
        return Fails("open") || (isCopy && Fails("open a copy")) ? -1 : Disk::Open(path);
    }
    // Passes on at most five bytes and returns the short count, so the caller has to go on with
    // the rest: the 30 bytes of a file with one single-digit level take at least six calls. Under
    // "write" the first five bytes land and the second call fails.
    std::ptrdiff_t Write(int descriptor, std::string_view bytes) override {
        if (++_writes > 1 && Fails("write")) return -1;
        // Claims to have written everything and writes nothing. No call reports an error here, so
        // the commit can notice the loss only by checking what the file holds.
        if (_writes > 1 && Fails("hold")) return std::ssize(bytes);
        return Disk::Write(descriptor, bytes.substr(0, 5));
    }
    int Sync(int descriptor) override { return Fails("sync") ? -1 : Disk::Sync(descriptor); }
    int Rename(const fs::path& from, const fs::path& to) override {
        return Fails("rename") ? -1 : Disk::Rename(from, to);
    }

private:
    // Sets errno as a failed system call would, and only when the step does fail, so callers can
    // return -1 straight away.
    bool Fails(std::string_view step) const {
        if (fault == step) errno = EIO;
        return fault == step;
    }

    int _writes = 0;
};

// Gives the tests short ways to plant, read and list files in the data folder of the running
// engine. The static SaveStore and Preferences and a KeyValueFile built on File() work on the same
// names there.
class Storage : public EngineTest {
protected:
    fs::path File(const std::string& name = "save.json") const { return dataFolder.path / name; }
    void Put(const std::string& name, const std::string& text) const { std::ofstream(File(name)) << text; }

    // Returns an empty string for a missing file as well as for an empty one, so tests that care
    // about the difference also ask exists().
    std::string Text(const std::string& name) const {
        std::ifstream file(File(name));
        return {std::istreambuf_iterator<char>(file), {}};
    }

    /// What the save store writes of a level alone.
    static std::string Saved(int level) {
        // Doubled braces are how fmt writes a single one. The line end belongs to the expected
        // text: files that a store wrote end with it, while the planted texts do not, which also
        // tells a rewritten file from an untouched one.
        return fmt::format("{{\"formatVersion\":{},\"level\":{}}}\n", SaveStore::kFormat, level);
    }

    // The set sorts the names, so a test can list them in order whatever order the folder gives
    // them in.
    std::set<std::string> Names() const {
        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(dataFolder.path)) names.insert(entry.path().filename());
        return names;
    }

    // Saving alone changes only what is in memory; the frame that follows brings the commit. Two
    // calls in a row leave the first level in the previous file and the second in save.json.
    void CommitLevel(int level) {
        SaveStore::Save("level", level);
        RunFrames();
    }
};

TEST_F(Storage, WritesReachTheDiskAtFrameEndOnPauseAndOnQuitButNotInBetween) {
    using Places = std::map<std::string, Vec3>;
    // A key outside ASCII and a fraction such as 0.1f both have to come back equal after the trip
    // through the file.
    const Places places{{"帐篷", {0.1f, 2, -3}}};
    SaveStore::Save("places", places);
    Preferences::SetString("day", "Monday");
    CommitLevel(1);
    // These two changes come after the frame's commit, and no frame, pause or quit follows before
    // the restart. They are lost: the level reads 1 instead of 2, and the places are still there.
    SaveStore::Save("level", 2);
    SaveStore::DeleteKey("places");
    Restart();
    EXPECT_EQ(SaveStore::Load("level", 0), 1);
    EXPECT_EQ(SaveStore::Load<Places>("places"), places);
    EXPECT_EQ(Preferences::GetString("day"), "Monday");

    SaveStore::DeleteKey("places");
    // Pausing has to write by itself, as no frame runs between the deletion and the restart.
    engine->SetPaused(true);
    Restart();
    EXPECT_FALSE(SaveStore::KeyExists("places"));

    Preferences::SetInt("life", 3);
    engine->Quit();
    Restart();
    EXPECT_EQ(Preferences::GetInt("life"), 3);
}

TEST_F(Storage, ACommitThatFailsAtAnyStepLeavesTheOldContentsAndIsTriedAgain) {
    for (const std::string step : {"open", "write", "hold", "sync", "rename"}) {
        SCOPED_TRACE(step);
        // Each step gets a folder of its own, so no round sees another's files. The test does not
        // create the folder; the store has to.
        const fs::path path = File(step + "/store.json");
        FaultyDisk disk;
        KeyValueFile store(path, disk);
        store.Set("level", 1);
        // This commit runs without a fault and puts level 1 on disk as the old contents that a
        // later failure must leave alone.
        ASSERT_TRUE(store.Commit());

        disk.fault = step;
        store.Set("level", 2);
        EXPECT_FALSE(store.Commit());
        // The direct commit and these 200 frames may fail many times, yet exactly one error is
        // expected from all of them, and it names the step that failed.
        for (int frame = 0; frame < 200; ++frame) store.CommitAtFrameEnd();
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(" " + step + " ")));
        EXPECT_EQ(Text(step + "/store.json"), "{\"formatVersion\":1,\"level\":1}\n");

        disk.fault.clear();
        // The test does not fix the frame in which the next attempt comes, only that one has
        // succeeded within 200. Nothing is set again, so the pending level 2 must have outlived
        // the failures.
        for (int frame = 0; frame < 200; ++frame) store.CommitAtFrameEnd();
        EXPECT_EQ(KeyValueFile(path).Get("level", 0), 2);
        // The previous file holds level 1, the last contents that were fully written. A failed
        // attempt that had already replaced it would show up here.
        EXPECT_EQ(Text(step + "/store.json.previous"), "{\"formatVersion\":1,\"level\":1}\n");
    }
}

TEST_F(Storage, AnUnreadableFileIsMovedAsideAndThePreviousOneIsUsed) {
    int number = 0;
    // Four kinds of damage: cut off JSON, an empty file, bytes that are no text, and valid JSON
    // whose top is a list instead of an object. The third needs its length given, because a string
    // literal would otherwise end at the zero byte.
    for (const std::string& damage :
         {std::string("{\"level\":"), std::string(), std::string("\0\xff", 2), std::string("[1]")}) {
        // Two commits, so that level 1 stands in the previous file when save.json is spoiled.
        // Level 1 is then what the restart has to find.
        CommitLevel(1);
        CommitLevel(2);
        Put("save.json", damage);
        Restart();
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("unreadable")));
        EXPECT_EQ(SaveStore::Load("level", 0), 1);

        // One frame with no new value is enough: having read the previous file, the store writes
        // its contents back as save.json.
        RunFrames();
        EXPECT_EQ(Text("save.json"), Saved(1));
        // The files set aside in earlier rounds stay in the folder, so the number goes up from 1
        // to 4 and no damaged file replaces another.
        const std::string aside = fmt::format("save.json.unreadable-{}", ++number);
        EXPECT_TRUE(exists(File(aside)));
        EXPECT_EQ(Text(aside), damage);
    }
}

TEST_F(Storage, FilesThatCannotBeMovedAsideAreNotOverwritten) {
    Put("save.json", "garbage");
    Put("save.json.previous", "more garbage");
    FaultyDisk disk;
    // The fault is set before the store is built, so neither file can be renamed while loading or
    // while committing. The commit then has to refuse, or it would destroy contents of which no
    // other copy exists.
    disk.fault = "rename";
    KeyValueFile store(File(), disk);
    store.Set("level", 1);
    EXPECT_FALSE(store.Commit());
    TakeErrors();

    disk.fault.clear();
    // The same store moves both files aside once renaming works, save.json first and the previous
    // file second, and only then writes its own.
    EXPECT_TRUE(store.Commit());
    EXPECT_EQ(Text("save.json.unreadable-1"), "garbage");
    EXPECT_EQ(Text("save.json.unreadable-2"), "more garbage");
}

TEST_F(Storage, WhatStandsInTheWayOfThePreviousOrTheNewFileIsMovedAsideAndSavingGoesOn) {
    // What stands at which name, and whether it holds anything worth moving aside.
    const std::tuple<const char*, const char*, bool> kInTheWay[] = {
        {"a folder of files at the previous file", "save.json.previous", true},
        {"a folder of files at the new file", "save.json.new", true},
        {"an empty folder at the new file", "save.json.new", false},
        {"what a cut commit left of the new file", "save.json.new", false},
    };
    for (const auto& [name, path, isMovedAside] : kInTheWay) {
        SCOPED_TRACE(name);
        SaveStore::DeleteFiles();
        CommitLevel(1);
        // The first word of the label picks the setup: only the label that starts with "what"
        // plants a cut off file, the others create a folder. Rewording a label can therefore
        // change what its case tests.
        if (std::string_view(name).starts_with("what"))
            Put(path, "{\"lev");
        else
            fs::create_directory(File(path));
        if (isMovedAside) Put(fmt::format("{}/notes.txt", path), "mine");

        // Two commits, since both names are needed again and again: the second has to turn the
        // file with level 2 into the previous one, so a folder left in the way would be noticed
        // there at the latest.
        CommitLevel(2);
        CommitLevel(3);
        EXPECT_EQ(Text("save.json"), Saved(3));
        EXPECT_EQ(Text("save.json.previous"), Saved(2));
        EXPECT_FALSE(exists(File("save.json.new")));
        // Where nothing was worth moving aside the file does not exist, and Text gives the empty
        // string that is expected then.
        EXPECT_EQ(Text("save.json.in-the-way-1/notes.txt"), isMovedAside ? "mine" : "");
        SaveStore::DeleteFiles();
        // The folder that was moved aside goes too, including the notes.txt inside it, so deleting
        // leaves nothing behind in any of the cases.
        EXPECT_THAT(Names(), testing::IsEmpty());
    }
}

TEST_F(Storage, AValueOfTheWrongShapeIsReportedOnceAndACopyIsKept) {
    const std::string damaged = R"({"level": "three", "units": [1, {}]})";
    Put("save.json", damaged);
    Restart();
    EXPECT_EQ(SaveStore::Load("level", 7), 7);
    // The second read of the same bad value returns the fallback again but adds no error: two
    // errors are expected below, one for the level and one for the units.
    EXPECT_EQ(SaveStore::Load("level", 7), 7);
    // Without a fallback there is nothing to return, so the read throws. The error still names the
    // exact element, units[1], since the 1 at index 0 is a good number.
    EXPECT_THROW(SaveStore::Load<std::vector<int>>("units"), DataError);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("save.json: level"), HasSubstr("save.json: units[1]")));

    CommitLevel(1);
    // The second commit must not keep another copy, as the damaged file is no longer the one on
    // disk.
    CommitLevel(2);
    EXPECT_EQ(Text("save.json.kept-1"), damaged);
    EXPECT_FALSE(exists(File("save.json.kept-2")));
    Restart();
    // The units could not be read and were never set again, so they are not carried into the new
    // file. The copy is the only place that still has them.
    EXPECT_FALSE(SaveStore::KeyExists("units"));
}

TEST_F(Storage, ANumberOutsideTheRangeThatTheGameKeepsIsReportedAsAValueOfTheWrongShape) {
    Put("save.json", R"({"level": 7, "rank": 2})");
    Restart();
    // The arguments after the fallback are the lowest and highest value allowed, both included: 7
    // passes for 0 to 7, while for 0 to 6 it is reported and the fallback 0 is returned.
    EXPECT_EQ(SaveStore::Load("level", 0, 0, 7), 7);
    EXPECT_EQ(SaveStore::Load("level", 0, 0, 6), 0);
    EXPECT_EQ(SaveStore::Load("rank", 0, 0, 1), 0);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("save.json: level: 7 lies outside 0 to 6"),
                                          HasSubstr("save.json: rank: 2 lies outside 0 to 1")));
    CommitLevel(1);
    EXPECT_EQ(Text("save.json.kept-1"), R"({"level": 7, "rank": 2})");
}

TEST_F(Storage, ADamagedFileIsHeldBackUntilTheOwnerGoesBackToThePreviousOneWhichStaysTheLastGoodFile) {
    CommitLevel(1);
    CommitLevel(2);
    const std::string damaged = R"({"level": "two", "units": [1]})";
    Put("save.json", damaged);
    Restart();
    SaveStore::HoldCommitsUntilSettled();
    // Damage inside a value shows only when that value is read. The file parses, so nothing is
    // known to be wrong until the level is loaded on the next line.
    EXPECT_FALSE(SaveStore::HasUnsettledDamage());
    EXPECT_EQ(SaveStore::Load("level", 0), 0);
    EXPECT_TRUE(SaveStore::HasUnsettledDamage());
    SaveStore::Save("units", std::vector<int>{2});
    // While commits are held, a direct commit, pausing and the end of a frame must all leave both
    // files as they are, even though the units have changed in memory.
    EXPECT_FALSE(SaveStore::Get().file.Commit());
    engine->SetPaused(true);
    RunFrames();
    EXPECT_EQ(Text("save.json"), damaged);
    EXPECT_EQ(Text("save.json.previous"), Saved(1));

    std::vector<int> unitsWhenLeaving;
    // The callback runs before the store switches over, so it still sees the units as they were
    // set in memory, 2, and not the 1 in the file. The owner can use this to carry something
    // across.
    EXPECT_TRUE(SaveStore::GoBackToPrevious([&] { unitsWhenLeaving = SaveStore::Load<std::vector<int>>("units"); }));
    EXPECT_THAT(unitsWhenLeaving, ElementsAre(2));
    EXPECT_EQ(SaveStore::Load("level", 0), 1);
    EXPECT_FALSE(SaveStore::KeyExists("units"));
    EXPECT_FALSE(SaveStore::HasUnsettledDamage());
    // There is one step back and no more: the second call returns false and must not run its
    // callback.
    EXPECT_FALSE(SaveStore::GoBackToPrevious([] { ADD_FAILURE() << "went back twice"; }));
    // Going back does not lift the hold. A start that is cut short here finds the damaged file
    // still in place.
    RunFrames();
    EXPECT_EQ(Text("save.json"), damaged);

    // The start that goes on from the previous file settles once it has checked it.
    SaveStore::Settle();
    RunFrames();
    EXPECT_EQ(Text("save.json"), Saved(1));
    // The commit does not turn the damaged save.json into the previous file, as an ordinary one
    // would. The damaged text survives as the kept copy instead.
    EXPECT_EQ(Text("save.json.previous"), Saved(1));
    EXPECT_EQ(Text("save.json.kept-1"), damaged);
    CommitLevel(3);
    EXPECT_EQ(Text("save.json.previous"), Saved(1));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("save.json: level")));

    // Where the owner has reasons of its own to go back, the file it leaves is not kept as the previous one either.
    Restart();
    // No damage was read and no hold was asked for this time, so the next frame commits by itself.
    // Level 3 goes to a second copy, while level 1 stays the previous file.
    EXPECT_TRUE(SaveStore::GoBackToPrevious([] {}));
    RunFrames();
    EXPECT_EQ(Text("save.json.previous"), Saved(1));
    EXPECT_EQ(Text("save.json.kept-2"), Saved(3));
}

TEST_F(Storage, ThereIsNoGoingBackToAPreviousFileThatIsMissingUnreadableOrTheSameAndADamagedOneIsNotKeptAsIt) {
    const std::string damaged = R"({"level": "two"})";
    // What the previous file holds, and what it holds after the next commit; empty for none.
    const std::tuple<const char*, std::string, std::string> kPrevious[] = {
        {"missing", "", ""}, {"unreadable", "{\"level\"", ""}, {"the same", damaged, damaged}};
    for (const auto& [name, previous, previousAfter] : kPrevious) {
        SCOPED_TRACE(name);
        SaveStore::DeleteFiles();
        Put("save.json", damaged);
        if (!previous.empty()) Put("save.json.previous", previous);
        Restart();
        SaveStore::HoldCommitsUntilSettled();
        EXPECT_EQ(SaveStore::Load("level", 0), 0);
        // Returns false without running the callback in each case: there is no file, it does not
        // parse, or it holds the very text that was just found damaged, so going back would gain
        // nothing.
        EXPECT_FALSE(SaveStore::GoBackToPrevious([] { ADD_FAILURE() << "went back"; }));
        // The copy exists before Settle and before any commit, so a start that ends here has not
        // lost the damaged text.
        EXPECT_EQ(Text("save.json.kept-1"), damaged);

        SaveStore::Settle();
        EXPECT_FALSE(SaveStore::HasUnsettledDamage());
        CommitLevel(1);
        EXPECT_EQ(Text("save.json"), Saved(1));
        // In no case does the damaged save.json become the previous file. Where both were the
        // same, the previous file stays as it was; in the other cases the name is left without
        // one.
        EXPECT_EQ(Text("save.json.previous"), previousAfter);
        EXPECT_THAT(TakeErrors(), testing::Contains(HasSubstr("save.json: level")));
    }
}

/// A record as a later version of the game stores it: format 2 added `shield` and dropped `armour`.
struct Soldier {
    int health = 0;
    Vec3 position = kZero;
    // The value a soldier gets from a file of format 1, which has no shield. The tests expect this
    // 5 both in the value read and in the rewritten file.
    int shield = 5;

    void ListFields(Fields& fields) {
        // Since applies to the field before it: a shield may be missing below format 2 and must be
        // there from 2 on, while a missing health is an error in format 1 as well. Dropped lets
        // armour stand unread in files below format 2.
        fields("health", health)("position", position)("shield", shield).Since(2).Dropped("armour", 2);
    }
};

TEST_F(Storage, AValueIsReadByTheRulesOfItsFormatAndWhatTheGameNeverWritesIsDamage) {
    constexpr int kLaterFormat = 2;
    // The file, and the soldier's health and shield as read, or the error.
    const std::tuple<std::string, int, int, std::string> kCases[] = {
        {R"({"soldier": {"health": 3, "position": [1, 2, 3], "armour": 4}})", 3, 5, ""},
        {R"({"formatVersion": 1, "soldier": {"health": 3, "position": [1, 2, 3]}})", 3, 5, ""},
        {R"({"formatVersion": 2, "soldier": {"health": 3, "position": [1, 2, 3], "shield": 7}})", 3, 7, ""},
        {R"({"formatVersion": 1, "soldier": {"position": [1, 2, 3]}})", 0, 0, "soldier: \"health\" is missing"},
        {R"({"formatVersion": 2, "soldier": {"health": 3, "position": [1, 2, 3]}})", 0, 0,
         "soldier: \"shield\" is missing"},
        {R"({"formatVersion": 2, "soldier": {"health": 3, "position": [1, 2, 3], "shield": 7, "armour": 4}})", 0, 0,
         "soldier.armour: unknown field"},
        {R"({"soldier": {"health": 3, "position": 1, "armour": 4}})", 0, 0,
         "soldier.position: expected a list, found a number"},
        {R"({"soldier": {"health": 3, "position": [1, 2, 3], "rank": 4}})", 0, 0, "soldier.rank: unknown field"},
    };
    for (const auto& [text, health, shield, error] : kCases) {
        SCOPED_TRACE(text);
        SaveStore::DeleteFiles();
        Put("save.json", text);
        // The store's own format is 2, so files of format 1 and 2 are both readable. A file that
        // states no format is read as format 1: the first case has an armour and no shield and
        // passes.
        KeyValueFile store(File(), Disk::Real(), kLaterFormat);
        if (error.empty()) {
            const auto soldier = store.Get<Soldier>("soldier");
            EXPECT_EQ(soldier.health, health);
            EXPECT_EQ(soldier.shield, shield);
            EXPECT_EQ(soldier.position, Vec3(1, 2, 3));
            EXPECT_THAT(TakeErrors(), ElementsAre());
        } else {
            EXPECT_THROW(store.Get<Soldier>("soldier"), DataError);
            EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("save.json: " + error)));
        }
    }

    // A rotation is written as four numbers, though data may give three angles.
    Put("save.json", R"({"facing": [0, 90, 0]})");
    EXPECT_THROW(KeyValueFile(File()).Get<Quat>("facing"), DataError);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("save.json: facing: expected 4 items, found 3")));

    // Data files are of today's format and may give the shorthand, but know no dropped field.
    const auto data = FromData<Soldier>(Data::Parse(R"({"position": 2})", "soldier.json"));
    // The single number 2 stands for all three axes. The missing health is no error either, unlike
    // in a saved file.
    EXPECT_EQ(data.position, Vec3(2));
    EXPECT_EQ(data.shield, 5);
    EXPECT_THROW(FromData<Soldier>(Data::Parse(R"({"armour": 2})", "soldier.json")), DataError);
}

/// As the game's table of saved keys does for soldiers: each is read by the rules of its format and written as this
/// version writes it. A level is a number, the same in every format.
KeyValueFile::Formats SoldierFormats() {
    return {.rewrite = [](std::string_view key, const DataCursor& stored) {
        // Returned as stored, because reading a plain number as a Soldier would fail and count as
        // damage.
        if (key == "level") return stored.data;
        Soldier soldier;
        // The cursor brings the rules of the stored format with it, so a shield missing from
        // format 1 becomes 5. An exception from here marks the value as damaged.
        ReadField(stored, soldier);
        return ToData(soldier);
    }};
}

TEST_F(Storage, TheFirstCommitAfterAnEarlierFormatWritesEveryValueAnewAndTheFileStatesItsOwnFormat) {
    const std::string earlier =
        R"({"old": {"health": 1, "position": [0, 0, 0]}, "other": {"health": 2, "position": 1}})";
    // Whether the store is told the rules of each format, and what the first commit writes.
    const std::pair<bool, std::string> kCases[] = {
        {true, R"({"formatVersion":2,"old":{"health":1,"position":[0,0,0],"shield":5},"other":{"health":2,)"
               R"("position":[1,1,1],"shield":5},"level":1})"},
        // Without them the values stand as they are, and so does the format that they were written in.
        {false, R"({"formatVersion":1,"old":{"health":1,"position":[0,0,0]},"other":{"health":2,"position":1},)"
                R"("level":1})"},
    };
    for (const auto& [isTold, written] : kCases) {
        SCOPED_TRACE(written);
        SaveStore::DeleteFiles();
        Put("save.json", earlier);
        {
            KeyValueFile store(File(), Disk::Real(), 2);
            if (isTold) store.SetFormats(SoldierFormats());
            EXPECT_FALSE(store.Has(KeyValueFile::kFormatKey));
            // The format shares the file with the values but is the store's own entry, so the game
            // may not set it.
            EXPECT_THROW(store.Set(KeyValueFile::kFormatKey, 3), std::invalid_argument);
            store.Set("level", 1);
            ASSERT_TRUE(store.Commit());
            // Values keep the order they had in the file, and the new level comes last. The untold
            // store writes format 1 although its own is 2, since its values were not converted.
            EXPECT_EQ(Text("save.json"), written + "\n");
            EXPECT_EQ(store.FormatOf("old"), isTold ? 2 : 1);
            // A second commit moves the first one's file to the previous name, so both files now
            // state the same format.
            store.Set("level", 2);
            ASSERT_TRUE(store.Commit());
        }
        EXPECT_EQ(Data::Parse(Text("save.json.previous"), "")[KeyValueFile::kFormatKey], Data(isTold ? 2 : 1));
        // An earlier version keeps the file aside as one of a later format, and goes on from nothing.
        KeyValueFile earlierVersion(File(), Disk::Real(), 1);
        // In the told case both files are of format 2, which a version with format 1 cannot use,
        // so it gets the fallback 0. In the other case format 1 was kept, and level 2 is read.
        EXPECT_EQ(earlierVersion.Get("level", 0), isTold ? 0 : 2);
        const std::vector<std::string> errors = TakeErrors();
        EXPECT_EQ(errors.size(), isTold ? 1u : 0u);
        if (isTold) {
            EXPECT_THAT(errors,
                        ElementsAre(HasSubstr("save.json is of format 2, which is later than this version's 1")));
        }
    }

    // A value that cannot be read by the rules of its format is damage: it goes, once the copy is kept.
    SaveStore::DeleteFiles();
    Put("save.json", R"({"old": {"health": "x", "position": [0, 0, 0]}, "level": 1})");
    KeyValueFile store(File(), Disk::Real(), 2);
    store.SetFormats(SoldierFormats());
    // Nothing is loaded or set before, so the damage is found without the game asking for the
    // value. The second commit must not report it again.
    ASSERT_TRUE(store.Commit() && store.Commit());
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("save.json: old.health: expected a number")));
    // Saved states SaveStore::kFormat, so this comparison holds only while that constant equals
    // the 2 given to this store.
    EXPECT_EQ(Text("save.json"), Saved(1));
    EXPECT_EQ(Text("save.json.kept-1"), R"({"old": {"health": "x", "position": [0, 0, 0]}, "level": 1})");
}

TEST_F(Storage, AStatedFormatThatNoVersionWritesIsDamageAndTheValuesStillRead) {
    // Each is valid JSON but no whole number from 1 up, so the file parses and only its format is
    // wrong.
    for (const std::string format : {R"("x")", "-1", "null", "0", "1.5", "[2]"}) {
        SCOPED_TRACE(format);
        SaveStore::DeleteFiles();
        const std::string damaged = fmt::format(R"({{"formatVersion": {}, "level": 4}})", format);
        Put("save.json", damaged);
        Put("save.json.previous", Saved(3));
        Restart();
        SaveStore::HoldCommitsUntilSettled();
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("save.json: formatVersion: ")));
        // The format is checked on loading, so the damage is known before any value has been read.
        EXPECT_TRUE(SaveStore::HasUnsettledDamage());
        EXPECT_EQ(SaveStore::Load("level", 0), 4);
        EXPECT_EQ(Text("save.json.kept-1"), damaged);
        // The file is copied and stays in place, as its values can still be used; only a file that
        // cannot be parsed is moved aside.
        EXPECT_FALSE(exists(File("save.json.unreadable-1")));

        // The owner goes on from the previous file, as from any damaged value.
        EXPECT_TRUE(SaveStore::GoBackToPrevious([] {}));
        EXPECT_EQ(SaveStore::Load("level", 0), 3);
        SaveStore::Settle();
        CommitLevel(5);
        EXPECT_EQ(Text("save.json"), Saved(5));
        EXPECT_EQ(Text("save.json.previous"), Saved(3));
        EXPECT_THAT(TakeErrors(), ElementsAre());
    }
}

TEST_F(Storage, AFileOfALaterFormatIsKeptBeforeAnythingIsWrittenAndThePreviousOneIsUsed) {
    const std::string later = R"({"formatVersion": 3, "level": 5})";
    // What the previous file holds, and the level that the store then goes on with.
    const std::pair<std::string, int> kPrevious[] = {
        {R"({"level": 4})", 4}, {"", 0}, {R"({"formatVersion": 3, "level": 4})", 0}};
    for (const auto& [previous, level] : kPrevious) {
        SCOPED_TRACE(previous);
        SaveStore::DeleteFiles();
        Put("save.json", later);
        if (!previous.empty()) Put("save.json.previous", previous);
        FaultyDisk disk;
        // Set before the store is built, so that the attempt to copy the file while loading fails.
        disk.fault = "open";
        {
            KeyValueFile store(File(), disk, 2);
            EXPECT_EQ(store.Get("level", 0), level);
            // Exactly these two errors in each case, so a previous file of a later format is
            // passed over without an error of its own.
            EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("save.json is of format 3, which is later than this "
                                                            "version's 2"),
                                                  HasSubstr("No copy could be kept")));
            // Until the copy is kept, nothing is written.
            store.Set("level", level + 1);
            EXPECT_FALSE(store.Commit());
            EXPECT_EQ(Text("save.json"), later);
            TakeErrors();
            disk.fault.clear();
            EXPECT_TRUE(store.Commit());
        }
        EXPECT_EQ(Text("save.json.kept-1"), later);
        EXPECT_EQ(KeyValueFile(File(), Disk::Real(), 2).Get("level", 0), level + 1);
        EXPECT_EQ(previous.empty() ? "" : Text("save.json.previous"), previous);
        // A previous file of a later format is kept too, before a second commit replaces it.
        if (previous.find("formatVersion") != std::string::npos) {
            // save.json took the first number, so the previous file gets the second.
            EXPECT_EQ(Text("save.json.kept-2"), previous);
        }
    }

    // The preferences are read as the save store is.
    SaveStore::DeleteFiles();
    Put("preferences.json", R"({"formatVersion": 2, "life": 3})");
    Restart();
    EXPECT_EQ(Preferences::GetInt("life"), 0);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("preferences.json is of format 2, which is later")));
    EXPECT_EQ(Text("preferences.json.kept-1"), R"({"formatVersion": 2, "life": 3})");
}

TEST_F(Storage, AStartThatGoesBackAndIsCutShortAgainAndAgainKeepsOneCopy) {
    CommitLevel(1);
    CommitLevel(2);
    const std::string damaged = R"({"level": "two"})";
    Put("save.json", damaged);
    // No round settles, so each start finds the same damaged file again. The copy from the first
    // round has to be recognised, or the folder would gain one with each start.
    for (int start = 0; start < 3; ++start) {
        Restart();
        SaveStore::HoldCommitsUntilSettled();
        EXPECT_EQ(SaveStore::Load("level", 0), 0);
        EXPECT_TRUE(SaveStore::GoBackToPrevious([] {}));
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("save.json: level")));
    }
    EXPECT_EQ(Text("save.json"), damaged);
    EXPECT_EQ(Text("save.json.kept-1"), damaged);
    EXPECT_FALSE(exists(File("save.json.kept-2")));
}

TEST_F(Storage, WhereNoCopyCanBeKeptItGoesBackAllTheSameAndWritesNothingUntilTheCopyIsKept) {
    CommitLevel(1);
    CommitLevel(2);
    const std::string damaged = R"({"level": "two"})";
    Put("save.json", damaged);
    FaultyDisk disk;
    // Fails the copies alone, so an ordinary commit could succeed. What holds the store back must
    // therefore be the missing copy.
    disk.fault = "open a copy";
    KeyValueFile store(File(), disk, SaveStore::kFormat);
    store.HoldCommitsUntilSettled();
    EXPECT_EQ(store.Get("level", 0), 0);
    EXPECT_TRUE(store.GoBackToPrevious([] {}));
    EXPECT_EQ(store.Get("level", 0), 1);
    store.Settle();
    store.Set("level", 3);
    EXPECT_FALSE(store.Commit());
    for (int frame = 0; frame < 200; ++frame) store.CommitAtFrameEnd();
    EXPECT_EQ(Text("save.json"), damaged);
    EXPECT_THAT(TakeErrors(), testing::Contains(HasSubstr("Saving failed and will be tried again: cannot open")));

    disk.fault.clear();
    for (int frame = 0; frame < 200; ++frame) store.CommitAtFrameEnd();
    EXPECT_EQ(Text("save.json.kept-1"), damaged);
    EXPECT_EQ(Text("save.json"), Saved(3));
    // Level 1 stays the previous file through the failures and the late commit; the damaged text
    // is found only in the copy.
    EXPECT_EQ(Text("save.json.previous"), Saved(1));
}

TEST_F(Storage, AValueReadFromThePreviousFileIsReportedUnderItsName) {
    Put("save.json", "{\"lev");
    Put("save.json.previous", R"({"level": "two", "units": [1]})");
    Restart();
    EXPECT_EQ(SaveStore::Load("level", 0), 0);
    // The game can report a value that reads well but makes no sense to it. That error also names
    // the file the value came from, here the previous one.
    SaveStore::ReportDamage("units", "there are too few");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("unreadable"), HasSubstr("save.json.previous: level"),
                                          HasSubstr("save.json.previous: units: there are too few")));
}

TEST_F(Storage, DeletingTakesOnlyOurOwnFilesAndNothingComesBack) {
    Put("notes.txt", "mine");
    // Begins like the store's own copies but does not end in a number, so deleting must leave it
    // alone.
    Put("save.json.kept-by-hand", "mine");
    CommitLevel(1);
    SaveStore::KeepCopy();
    Preferences::SetInt("life", 1);
    CommitLevel(2);
    // Still waiting to be written when the files are deleted. Deleting has to drop it as well, or
    // quitting would create save.json anew.
    SaveStore::Save("level", 3);

    SaveStore::DeleteFiles();
    Preferences::DeleteFiles();
    engine->Quit();
    EXPECT_THAT(Names(), ElementsAre("notes.txt", "save.json.kept-by-hand"));
}

}  // namespace
}  // namespace fb
