#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/storage/key_value_file.h"

// What a save of each format holds: every key at its top level, which saves hold it, and its value. The fields of the
// records that it names, with their ranges and the formats that added or dropped them, are in their `ListFields`.

namespace fb {

/// Which saves hold a key.
enum class HeldBy {
    /// Every save: the first start writes it before it commits anything.
    EVERY_SAVE,
    /// Every save that holds a base, that is a key that is held with a level in progress, or with a base. It is never
    /// deleted once it is written.
    EVERY_BASE,
    /// Every save of a level in progress: while `currentLevelHasSavedProgress` is true.
    THE_LEVEL_IN_PROGRESS,
    /// Some: a model writes it anew when it is made and finds none, or only once the player has done something.
    SOME_SAVES,
};

/// A key of the save.
struct SavedKey {
    /// In a pattern, `{0}` stands for a name and `{1}` for a number.
    std::string_view name;
    HeldBy heldBy;
    /// The first format of which every save that `heldBy` names holds it.
    int heldSince;
    /// The shape of its value, which describes the records that it names.
    std::string (*shape)(Shapes& shapes);
    /// Reads a stored value by the rules of its format (`stored.format`), and answers it as this version writes it.
    /// Throws `DataError` where it cannot be read.
    Data (*rewrite)(const SavedKey& key, const DataCursor& stored);
    /// For a number, the range that the game keeps it in.
    std::optional<std::pair<Bound, Bound>> range = std::nullopt;
    /// What else every value holds from a format on, in words, where its record cannot say it; `rewrite` adds it to
    /// a value of an earlier format.
    std::string_view alsoHolds = "";
    int alsoHoldsSince = KeyValueFile::kFirstFormat;
};

/// The first format of the save in which every purse holds an entry of each kind of tag, also of none, so that one
/// without it has lost tags.
inline constexpr int kFormatOfTheFullPurse = 2;

/// Every key that a save can hold.
std::span<const SavedKey> SavedKeys();
/// The row of the key, or of the pattern that it matches; null for a key that no save holds.
const SavedKey* FindSavedKey(std::string_view key);
/// Each key that every save of the format read holds, given what else it holds, and this one lacks, with the problem.
std::vector<std::pair<std::string, std::string>> MissingSavedKeys(KeyValueFile& file);
/// What the save store needs of the table.
KeyValueFile::Formats SavedFormats();

/// What a save of the format holds, in words: each key, then each record that they name. With `formatsNamed`, also
/// each `Since` and `Dropped` that a record's fields name, whatever the format.
std::string DescribeSave(int format, std::vector<std::pair<std::string, int>>* formatsNamed = nullptr);

}  // namespace fb
