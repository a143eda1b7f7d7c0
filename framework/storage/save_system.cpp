/*
 * Turns a record into bytes and back, and keeps them in a file in the data folder. Writing goes
 * through the `Put` functions and reading through `SaveReader`, which takes the bytes off the
 * front in the same order. The two sides must change together, since the bytes carry no version of
 * their layout. Both entry points build the path first, so a refused name throws before a file is
 * touched.
 */
#include "framework/storage/save_system.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <utility>

#include "engine/core/log.h"
#include "engine/platform/application.h"
#include "engine/storage/durable_file.h"
#include "framework/storage/files.h"

// A file is the type's name, as a text, and one value. A value is the byte of its `Data::Kind` and then: for a bool or
// a number, one word; for a text, its length and bytes; for a list or a map, its length and items or keys and values.
// Lengths are words, and a word is eight bytes, lowest first.

namespace fb {
namespace {

constexpr int kWordBytes = 8;

void PutWord(std::string& out, std::uint64_t word) {
    // The cast keeps the lowest byte of each shift: 258 is written as 2, 1 and six zeros.
    for (int i = 0; i < kWordBytes; ++i) out += static_cast<char>(word >> 8 * i);
}

void PutText(std::string& out, std::string_view text) {
    PutWord(out, text.size());
    out += text;
}

void PutValue(std::string& out, const Data& value) {
    // The enumerator's own number goes into the file, so renumbering `Data::Kind` would change
    // what existing saves mean.
    out += static_cast<char>(value.GetKind());
    switch (value.GetKind()) {
        case Data::Kind::Null: return;
        case Data::Kind::Bool: return PutWord(out, value.AsBool());
        // Storing the bits of the double brings the number back without rounding.
        case Data::Kind::Number: return PutWord(out, std::bit_cast<std::uint64_t>(value.AsNumber()));
        case Data::Kind::Text: return PutText(out, value.AsText());
        case Data::Kind::List:
            PutWord(out, value.Items().size());
            for (const Data& item : value.Items()) PutValue(out, item);
            return;
        case Data::Kind::Map:
            PutWord(out, value.Entries().size());
            for (const auto& [key, item] : value.Entries()) {
                PutText(out, key);
                PutValue(out, item);
            }
    }
}

/// Takes a save file apart, and trusts none of its lengths.
class SaveReader {
public:
    SaveReader(std::string_view bytes, std::string file) : _rest(bytes), _file(std::move(file)) {}

    Data Record(std::string_view typeName) {
        const std::string savedType = Text();
        Data record = Value(0);
        // Bytes left after the one value mean that the lengths did not add up.
        if (!_rest.empty()) FailAsDamaged();
        // The type is compared only after the whole value was read, so damage is reported before a
        // wrong type. A null record passes under any type name.
        if (!record.IsNull() && savedType != typeName)
            throw DataError(fmt::format("{}: holds a {}, not a {}", _file, savedType, typeName));
        return record;
    }

private:
    // `Value` calls itself for each level of nesting, and this bounds the stack a file can use.
    // The outermost value has depth 0, so depth 200 still passes and 201 fails.
    static constexpr int kMaxDepth = 200;

    [[noreturn]] void FailAsDamaged() const { throw DataError(_file + ": the file is damaged"); }

    std::string_view Take(std::uint64_t count) {
        if (count > _rest.size()) FailAsDamaged();
        // Moves `_rest` on and returns the front of its old value: with "abcde" and a count of 2
        // it gives "ab" and leaves "cde".
        return std::exchange(_rest, _rest.substr(count)).substr(0, count);
    }

    std::uint64_t Word() {
        const std::string_view bytes = Take(kWordBytes);
        std::uint64_t word = 0;
        // The step through `unsigned char` keeps a byte of 0x80 or more from turning negative and
        // setting the higher bits as well.
        for (int i = 0; i < kWordBytes; ++i) word |= std::uint64_t{static_cast<unsigned char>(bytes[i])} << 8 * i;
        return word;
    }

    std::string Text() { return std::string(Take(Word())); }

    Data Value(int depth) {
        if (depth > kMaxDepth) FailAsDamaged();
        switch (static_cast<Data::Kind>(Take(1)[0])) {
            case Data::Kind::Null: return {};
            case Data::Kind::Bool: return Word() != 0;
            case Data::Kind::Number: return std::bit_cast<double>(Word());
            case Data::Kind::Text: return Text();
            case Data::Kind::List: {
                Data list = Data::List();
                // Nothing is reserved from the stored count. Each item takes at least its kind
                // byte, so a count that is too high soon runs out of bytes and fails in `Take`.
                for (auto left = Word(); left > 0; --left) list.Items().push_back(Value(depth + 1));
                return list;
            }
            case Data::Kind::Map: {
                Data map = Data::Map();
                for (auto left = Word(); left > 0; --left) {
                    const std::string key = Text();
                    // A repeated key counts as damage, instead of the later value silently
                    // replacing the earlier one.
                    if (map.Find(key)) FailAsDamaged();
                    map[key] = Value(depth + 1);
                }
                return map;
            }
        }
        // Reached when the kind byte matches none of the cases, as each of them returns.
        FailAsDamaged();
    }

    std::string_view _rest;
    std::string _file;
};

bool LeavesFolder(std::string_view name) {
    const std::filesystem::path path(name);
    // A path with a root would replace the data folder when joined to it. Elements are compared
    // whole, so "a..b" passes, while "a/../b" is refused although it would end up inside.
    return name.find('\0') != name.npos || path.has_root_path() ||
           std::find(path.begin(), path.end(), "..") != path.end();
}

std::filesystem::path PathOf(std::string_view filename) {
    if (LeavesFolder(filename))
        throw std::invalid_argument(fmt::format("\"{}\" leads out of the data folder", filename));
    return Application::DataFolder() / fmt::format("{}.mvc", filename);
}

}  // namespace

void SaveFile::Write(std::string_view filename, std::string_view typeName, const Data& record) {
    std::string bytes;
    PutText(bytes, typeName);
    PutValue(bytes, record);
    // The bytes are complete before the file comes into play, so an error while encoding leaves
    // the old save alone.
    DurableFile(PathOf(filename)).Commit(bytes);
}

Data SaveFile::Read(std::string_view filename, std::string_view typeName) {
    const std::filesystem::path path = PathOf(filename);
    if (std::filesystem::exists(path)) return SaveReader(ReadWholeFile(path), path.string()).Record(typeName);
    Log::Info("SaveFileDidntFound");
    return {};
}

}  // namespace fb
