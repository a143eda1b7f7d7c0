/*
 * Describes the keys of a save in one table, and uses it to bring stored values to today's form,
 * to find keys that a save lacks, and to put a format into words. The store reaches it through
 * `SavedFormats`: `rewrite` looks up the key's row and calls that row's function, while `missing`
 * compares the whole file with the table.
 */
#include "game/core/models/saved_keys.h"

#include <algorithm>
#include <regex>

#include <fmt/core.h>

#include "game/core/enums/tutorial_type.h"
#include "game/core/enums/unit_enums.h"
#include "game/core/models/record_lists.h"
#include "game/core/models/unit_stack_model.h"
#include "game/core/records/building_vo.h"
#include "game/core/records/currency_vo.h"
#include "game/core/records/hq_building_vos.h"
#include "game/core/records/runtime_level_data_vo.h"
#include "game/core/records/saved_bounds.h"
#include "game/core/records/unit_vo.h"
#include "game/core/records/upgrade_vo.h"

namespace fb {
namespace {

constexpr std::string_view kLevelInProgressKey = "currentLevelHasSavedProgress";
/// A debug switch of levels writes the one before the first for a moment.
constexpr int kBeforeTheFirstLevel = -1;
// The lower bound lets a save through that was written during that moment.
constexpr std::pair<Bound, Bound> kLevelIndices{kBeforeTheFirstLevel, kLastLevelIndex};

template <class T>
std::string ShapeOf(Shapes& shapes) {
    return shapes.Of<T>();
}

/// Read as a data file would be, but by the rules of the value's format, and held to the shape that the game writes.
template <class T>
T Read(const SavedKey& key, const DataCursor& stored) {
    T value{};
    ReadField(stored, value);
    // A range is checked for numbers only: an enum such as `MountType` is not arithmetic, so a
    // range on its row would have no effect.
    if constexpr (std::is_arithmetic_v<T>) {
        if (key.range) CheckWithin(stored, value, key.range->first, key.range->second);
    }
    KeyValueFile::RequireWrittenShape(ToData(value), stored);
    return value;
}

template <class T>
Data Rewrite(const SavedKey& key, const DataCursor& stored) {
    return ToData(Read<T>(key, stored));
}

/// A purse of an earlier format may lack the entry of a kind of which it holds none.
Data RewritePurse(const SavedKey& key, const DataCursor& stored) {
    CurrencyVo purse = Read<CurrencyVo>(key, stored);
    // Setting each kind to the amount just read gives a missing kind its entry. From format 2 on
    // nothing is filled in, since a missing entry there means lost tags and must stay visible.
    if (stored.format && *stored.format < key.alsoHoldsSince) {
        for (const CurrencyType kind : {CurrencyType::DOG_TAG_GREY, CurrencyType::DOG_TAG_YELLOW})
            purse.SetCurrency(kind, purse.GetCurrency(kind));
    }
    return ToData(purse);
}

// One type fills in both function pointers, so a row's description and its reader cannot disagree.
// A row with `alsoHolds` or a rewriter of its own, like the purse, is spelled out instead.
template <class T>
constexpr SavedKey Key(std::string_view name, HeldBy heldBy, std::optional<std::pair<Bound, Bound>> range = {},
                       int heldSince = KeyValueFile::kFirstFormat) {
    return {name, heldBy, heldSince, &ShapeOf<T>, &Rewrite<T>, range};
}

using UnitStackMaps = std::vector<UnitStackModel::UnitStackMap>;

// A key that becomes compulsory later needs its `heldSince`, or older saves would be reported as
// lacking it: with 2 for `loadLevelIndex`, a save of an earlier format may do without. A key that
// has no row is not converted, and its absence goes unnoticed.
const SavedKey kSavedKeys[] = {
    Key<int>("currentLevelIndex", HeldBy::EVERY_SAVE, kLevelIndices),
    // Before, it was written once a level had been won.
    Key<int>("loadLevelIndex", HeldBy::EVERY_SAVE, kLevelIndices, 2),
    Key<int>("playerRankIndex", HeldBy::SOME_SAVES, std::pair<Bound, Bound>{kNoRankYet, kLargestCount}),
    // A level's base is saved before its first save point writes the marker and the purse. Every save that holds the
    // purse holds the marker too, as the player model checks.
    Key<bool>(kLevelInProgressKey, HeldBy::SOME_SAVES),
    {"player_currency", HeldBy::THE_LEVEL_IN_PROGRESS, KeyValueFile::kFirstFormat, &ShapeOf<CurrencyVo>, &RewritePurse,
     std::nullopt, "an entry of each kind of tag, also of none", kFormatOfTheFullPurse},
    Key<std::map<std::string, Vec3>>("defaultHqBuildingsOffsetFromOrigin", HeldBy::EVERY_BASE),
    Key<std::set<std::string>>("analytics_interact", HeldBy::SOME_SAVES),
    Key<std::set<std::string>>("analytics_update", HeldBy::SOME_SAVES),
    Key<StoredRecords<UnitVo>>("runtime_unit_model", HeldBy::THE_LEVEL_IN_PROGRESS),
    Key<StoredRecords<HqBuildingVo>>("runtime_hq_model", HeldBy::THE_LEVEL_IN_PROGRESS),
    Key<StoredRecords<BuildingVo>>("runtime_building_model", HeldBy::THE_LEVEL_IN_PROGRESS),
    Key<RuntimeLevelDataVo>("runtime_level_data", HeldBy::THE_LEVEL_IN_PROGRESS),
    Key<GroundedDogTagsVo>("runtime_level_data_ground_tags", HeldBy::THE_LEVEL_IN_PROGRESS),
    // Only while some unit stands in a stack.
    Key<UnitStackMaps>("unit_stack_model", HeldBy::SOME_SAVES),
    Key<std::set<std::string>>("unlock_history_model", HeldBy::SOME_SAVES),
    Key<UpgradeVo>("runtime_upgrade_model", HeldBy::SOME_SAVES),
    Key<int>("upgrade_model_currentUpgradeLevel", HeldBy::SOME_SAVES, std::pair<Bound, Bound>{0, kLargestCount}),
    Key<MountType>("currentMount", HeldBy::SOME_SAVES),
    Key<bool>("soundEnabled", HeldBy::SOME_SAVES),
    Key<bool>("hapticEnabled", HeldBy::SOME_SAVES),
    Key<std::optional<std::string>>("last_app_version", HeldBy::SOME_SAVES),
    // A tutorial's kind and the level on which it was shown.
    Key<bool>("tutorial_{0}_{1}", HeldBy::SOME_SAVES),
};

bool IsPattern(std::string_view name) { return name.find('{') != std::string_view::npos; }

// Builds a regular expression that the whole key has to match. `tutorial_{0}_{1}` accepts
// `tutorial_move_3` and `tutorial_move_-1`, but not `tutorial_move_`, which has no number. The
// name may itself hold underscores.
bool Matches(std::string_view pattern, std::string_view key) {
    std::string expression;
    for (size_t i = 0; i < pattern.size(); ++i) {
        if (pattern.substr(i).starts_with("{0}")) {
            expression += ".+";
            // Together with the loop's own step, this passes the three characters of the
            // placeholder.
            i += 2;
        } else if (pattern.substr(i).starts_with("{1}")) {
            expression += "-?[0-9]+";
            i += 2;
        } else {
            // The cast is needed because `isalnum` is undefined for negative values, which a plain
            // `char` can have.
            expression += std::isalnum(static_cast<unsigned char>(pattern[i])) ? "" : "\\";
            expression += pattern[i];
        }
    }
    return std::regex_match(key.begin(), key.end(), std::regex(expression));
}

std::string_view WhoHolds(HeldBy heldBy) {
    switch (heldBy) {
        case HeldBy::EVERY_SAVE: return "every save";
        case HeldBy::EVERY_BASE: return "every save that holds a base";
        case HeldBy::THE_LEVEL_IN_PROGRESS: return "every save of a level in progress";
        case HeldBy::SOME_SAVES: break;
    }
    return "some saves";
}

}  // namespace

std::span<const SavedKey> SavedKeys() { return kSavedKeys; }

// An exact name wins over a pattern. The pointer leads into the static table, so it stays valid.
const SavedKey* FindSavedKey(std::string_view key) {
    for (const SavedKey& row : kSavedKeys)
        if (row.name == key) return &row;
    for (const SavedKey& row : kSavedKeys)
        if (IsPattern(row.name) && Matches(row.name, key)) return &row;
    return nullptr;
}

std::vector<std::pair<std::string, std::string>> MissingSavedKeys(KeyValueFile& file) {
    const auto holds = [&](HeldBy heldBy) {
        return std::ranges::any_of(kSavedKeys, [&](const SavedKey& row) {
            return row.heldBy == heldBy && !IsPattern(row.name) && file.Has(row.name);
        });
    };
    // A key of a level in progress proves a base as well, so a save with units but without
    // `defaultHqBuildingsOffsetFromOrigin` is reported.
    const bool holdsABase = holds(HeldBy::EVERY_BASE) || holds(HeldBy::THE_LEVEL_IN_PROGRESS);
    // Indexed by `HeldBy`, so the order has to follow the enumeration. An empty file lacks
    // nothing, and the last entry keeps the keys of `SOME_SAVES` from being reported.
    const bool isHeld[] = {holdsABase || holds(HeldBy::EVERY_SAVE), holdsABase,
                           file.Has(kLevelInProgressKey) && file.Get<bool>(kLevelInProgressKey, false), false};
    std::vector<std::pair<std::string, std::string>> missing;
    for (const SavedKey& row : kSavedKeys) {
        // A pattern row has to stay in `SOME_SAVES`: in another group it would be looked up here
        // by its literal name and reported as missing.
        if (!isHeld[static_cast<int>(row.heldBy)] || file.ReadFormat() < row.heldSince || file.Has(row.name)) continue;
        missing.emplace_back(row.name, fmt::format("missing from a save of format {}, where {} holds it",
                                                   file.ReadFormat(), WhoHolds(row.heldBy)));
    }
    return missing;
}

KeyValueFile::Formats SavedFormats() {
    return {.rewrite =
                [](std::string_view key, const DataCursor& stored) {
                    // Nothing reads what no version of the game writes, and so it stays as it was.
                    const SavedKey* row = FindSavedKey(key);
                    return row ? row->rewrite(*row, stored) : stored.data;
                },
            .missing = &MissingSavedKeys};
}

std::string DescribeSave(int format, std::vector<std::pair<std::string, int>>* formatsNamed) {
    Shapes shapes(format);
    std::string text = fmt::format("What a save of format {} holds.\n\nKeys\n", format);
    for (const SavedKey& row : kSavedKeys) {
        text += fmt::format("    {}: {}", row.name, row.shape(shapes));
        if (row.range) text += fmt::format(", within {} to {}", row.range->first.Name(), row.range->second.Name());
        if (!row.alsoHolds.empty() && row.alsoHoldsSince <= format) text += fmt::format(", with {}", row.alsoHolds);
        // In a format before `heldSince` the key is possible but not certain, so it is listed as
        // held by some saves.
        text += fmt::format("; held by {}\n", WhoHolds(row.heldSince <= format ? row.heldBy : HeldBy::SOME_SAVES));
    }
    // Filled by the `shape` calls of the loop above, so the records can only be printed after the
    // keys.
    for (const auto& [record, lines] : shapes.records) {
        text += fmt::format("\n{}\n", record);
        for (const std::string& line : lines) text += fmt::format("    {}\n", line);
    }
    if (formatsNamed) *formatsNamed = shapes.formatsNamed;
    return text;
}

}  // namespace fb
