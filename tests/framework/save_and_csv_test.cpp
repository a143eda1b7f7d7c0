/*
 * Checks the storage code: records written to and read from binary save files, and CSV text split
 * into rows. The record tests save through SaveSystem, sometimes alter the bytes on disk, and load
 * again to see whether a record, a null or an exception comes back. The CSV tests feed the reader
 * text and small files with awkward quotes and line ends. Records describe themselves through
 * ListFields, which serves both saving and loading.
 */
#include <fstream>

#include "framework/storage/csv_reader.h"
#include "framework/storage/files.h"
#include "framework/storage/save_system.h"
#include "tests/framework/framework_test.h"

namespace fb {
namespace {

struct Squad {
    std::string name;
    bool isReady = false;
    std::vector<float> health;
    // A record can hold another of its own type; the innermost one ends the chain with a null
    // pointer.
    std::shared_ptr<Squad> reserve;

    void ListFields(Fields& fields) { fields("name", name)("isReady", isReady)("health", health)("reserve", reserve); }
};

struct Nameplate {
    std::string name;

    void ListFields(Fields& fields) { fields("name", name); }
};

class RecordFiles : public EngineTest {
protected:
    const std::shared_ptr<Squad> squad =
        std::make_shared<Squad>(Squad{"一连", true, {0.1f, -3}, std::make_shared<Squad>()});
    const std::filesystem::path file = dataFolder.path / "squad.mvc";
};

TEST_F(RecordFiles, ARecordSurvivesARestartAndAShorterOneReplacesIt) {
    // A missing file is no exception: Load gives null and logs a message.
    EXPECT_FALSE(SaveSystem<Squad>::Load("squad"));
    EXPECT_EQ(log.Count("SaveFileDidntFound"), 1);
    SaveSystem<Squad>::Save(squad, "squad");
    Restart();
    // Squad has no comparison of its own, so both sides are turned into Data and compared field by
    // field, including the nested record.
    EXPECT_EQ(ToData(SaveSystem<Squad>::Load("squad")), ToData(squad));

    // The new file is shorter than the one it replaces, so bytes left over from the old one would
    // show up on loading. The file also names its record type, which is how a Nameplate is refused
    // when a Squad is asked for.
    SaveSystem<Nameplate>::Save(std::make_shared<Nameplate>("A"), "squad");
    EXPECT_EQ(SaveSystem<Nameplate>::Load("squad")->name, "A");
    EXPECT_THAT([] { SaveSystem<Squad>::Load("squad"); }, ThrowsWith<DataError>("Nameplate, not a"));
    // Saving null is allowed, and what loads afterwards is null again.
    SaveSystem<Squad>::Save(nullptr, "squad");
    EXPECT_FALSE(SaveSystem<Squad>::Load("squad"));
}

TEST_F(RecordFiles, ADamagedFileIsAnErrorWhereverItIsCutAndNoWrongByteCrashes) {
    SaveSystem<Squad>::Save(squad, "squad");
    const std::string whole = ReadWholeFile(file);
    // Each length from 0 to one byte short of the whole must be refused. The temporary stream
    // truncates the file and closes at the end of the statement, so Load sees the finished bytes.
    for (std::size_t at = 0; at < whole.size(); ++at) {
        std::ofstream(file) << whole.substr(0, at);
        EXPECT_THROW(SaveSystem<Squad>::Load("squad"), DataError) << at;
        std::ofstream(file) << std::string(whole).replace(at, 1, "\xFF");
        // A changed byte may go unnoticed, for instance inside a text value, so a loaded record
        // and a DataError are both accepted. A null or any other exception fails the test.
        try {
            EXPECT_TRUE(SaveSystem<Squad>::Load("squad")) << at;
        } catch (const DataError&) {
        }
    }
}

TEST_F(RecordFiles, AFileThatGivesAFieldTwiceIsDamaged) {
    // Writes a number as eight bytes, lowest first. The product binds tighter than the shift, so
    // byte i is the value shifted right by 8 * i bits.
    const auto word = [](std::uint64_t value) {
        std::string bytes;
        for (int i = 0; i < 8; ++i) bytes += static_cast<char>(value >> 8 * i);
        return bytes;
    };
    // One field is the length of its name, the name, a byte for the kind, the length of the text
    // and the text: 8 + 4 + 1 + 8 + 1 = 22 bytes.
    const std::string field = word(4) + "name" + static_cast<char>(Data::Kind::Text) + word(1) + "A";
    SaveSystem<Nameplate>::Save(std::make_shared<Nameplate>("A"), "squad");
    std::string bytes = ReadWholeFile(file);
    // Guards the patch below. If the layout ever changes, the test stops here instead of damaging
    // some other part of the file.
    ASSERT_TRUE(bytes.ends_with(word(1) + field));
    // The field count fills the 8 bytes before the field. It goes from 1 to 2 and the same field
    // is appended, so every length still fits and the repeated name is the only fault.
    bytes.replace(bytes.size() - field.size() - 8, 8, word(2));
    std::ofstream(file) << bytes + field;
    EXPECT_THAT([] { SaveSystem<Nameplate>::Load("squad"); }, ThrowsWith<DataError>("the file is damaged"));
}

TEST_F(RecordFiles, NoNameLeavesTheDataFolder) {
    // The names climb out directly, climb out after first going down a folder, and give an
    // absolute path, which would replace the data folder when joined to it.
    for (const char* name : {"../squad", "slots/../../squad", "/tmp/squad"}) {
        EXPECT_THROW(SaveSystem<Squad>::Save(squad, name), std::invalid_argument) << name;
        EXPECT_THROW(SaveSystem<Squad>::Load(name), std::invalid_argument) << name;
    }
}

TEST(Csv, ReadsQuotesAndEveryLineEnding) {
    // Cells beyond the header are dropped, and columns a short line lacks are left out of its row.
    // A blank line and a line whose first cell is empty give no row.
    const std::vector<CsvReader::Row> expected{
        {{"x", "a"}, {"y", "b,c"}, {"z", "d"}}, {{"x", "say \"hi\""}, {"y", ""}, {"z", "\""}}, {{"x", "short"}}};
    for (const char* lineEnd : {"\n", "\r\n", "\n\r", "\r"}) {
        std::string text;
        for (const char* line : {"x,y,z", R"(a,"b,c",d,extra)", "", ",skipped", R"("say ""hi""","","""")", "short"})
            text += std::string(line) + lineEnd;
        EXPECT_EQ(CsvReader::ReadCSVText(text), expected);
    }
    // Text without any line end gives no result at all, while a header line that is ended gives a
    // table with no rows.
    EXPECT_FALSE(CsvReader::ReadCSVText("x,y"));
    EXPECT_THAT(CsvReader::ReadCSVText("x,y\n").value(), IsEmpty());
    // A lone quote is not a pair, so it stays as it is.
    EXPECT_EQ(CsvReader::UnquoteString("\""), "\"");
}

TEST(Csv, ReadsFilesWithAndWithoutAHeader) {
    const TestFolder folder;
    const auto file = folder.path / "table.csv";
    EXPECT_THROW(CsvReader::ReadCSV(file), std::filesystem::filesystem_error);
    // The file opens with the UTF-8 byte order mark, which must be removed or the first column
    // could not be found as "x". Unlike the header, the last line needs no line end.
    std::ofstream(file) << "\xEF\xBB\xBFx,y\n1,2";
    EXPECT_EQ(CsvReader::ReadCSV(file)->at(0).at("x"), "1");
    // The raw form takes the first line as data too and keys its cells by column number.
    EXPECT_EQ(CsvReader::ReadCSVRaw(file),
              (std::vector<CsvReader::RawRow>{{{0, "x"}, {1, "y"}}, {{0, "1"}, {1, "2"}}}));
}

}  // namespace
}  // namespace fb
