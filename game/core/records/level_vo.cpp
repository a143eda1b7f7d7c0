/*
 * Turns the sectioned form in which a level is written into the flat lists of `LevelVo`. `Read`
 * fills a `LevelFile`, moves its plain fields out and then appends the sections in file order,
 * unrolling each formation into one placement per enemy. Points are written relative to their
 * section, and adding its start puts them all in one space. A section's index in
 * `sectionStartPositions` is what ties an enemy to it.
 */
#include "game/core/records/level_vo.h"

#include "game/core/records/required_fields.h"
#include "game/core/records/saved_bounds.h"

namespace fb {
namespace {

/// A block of equal enemies, centred on `at`.
struct Formation {
    void ListFields(Fields& fields) {
        fields("enemy", enemy)("at", at)("columns", columns)("rows", rows)("spacing", spacing);
        fields("level", level)("weapon", weapon)("rotation", rotation)("scale", scale);
        fields.Check([this] { return enemy == PoolKey::None ? "a formation needs an enemy" : ""; });
        // Without this, a count of 0 would run the loops in `AppendSection` no times and the
        // formation would vanish silently.
        fields.Check([this] { return columns < 1 || rows < 1 ? "a formation needs a column and a row" : ""; });
    }

    // Counts from the middle of the block: 3 columns at spacing 2 stand at x -2, 0 and 2, and 4
    // columns at -3, -1, 1 and 3. Dividing by `2.f` matters, since integer division would push
    // even counts half a step off centre. `spacing.y` runs along z, and `rotation` turns each
    // enemy but not the grid.
    Vec3 PositionOf(int column, int row) const {
        return at + Vec3{(column - (columns - 1) / 2.f) * spacing.x, 0, (row - (rows - 1) / 2.f) * spacing.y};
    }

    PoolKey enemy = PoolKey::None;
    Vec3 at = kZero;
    int columns = 1;
    int rows = 1;
    Vec2 spacing{2, 2};
    int level = 0;
    WeaponType weapon = WeaponType::NONE;
    Quat rotation = LookRotation(-kForward);
    Vec3 scale = kOne;
};

/// Everything in a section is measured from its start.
struct Section {
    void ListFields(Fields& fields) { fields("start", start)("enemies", enemies)("drops", drops)("magnets", magnets); }

    Vec3 start = kZero;
    std::vector<Formation> enemies;
    std::vector<DropPlacement> drops;
    std::vector<DropPlacement> magnets;
};

// The level's own fields beside those that need converting: the tags are plain numbers here but
// become currencies in `startingMoney`.
struct LevelFile {
    void ListFields(Fields& fields) {
        fields("isValid", level.isValid)("levelId", level.levelId)("levelName", level.levelName);
        fields("sceneName", level.sceneName)("levelVisualName", level.levelVisualName);
        fields("requiredRankToFinishLevel", level.requiredRankToFinishLevel);
        fields("groundRectangleBackgroundColor", level.groundRectangleBackgroundColor);
        fields("startingGreyTags", startingGreyTags)("startingYellowTags", startingYellowTags);
        ListRequired(fields, "sections", sections);
    }

    LevelVo level;
    int startingGreyTags = 0;
    int startingYellowTags = 0;
    std::vector<Section> sections;
};

void AppendShifted(const std::vector<DropPlacement>& placements, Vec3 shift, std::vector<DropPlacement>& all) {
    // `emplace_back` returns the new copy, so the shift leaves the section's own placement as it
    // was.
    for (const DropPlacement& placement : placements) all.emplace_back(placement).point += shift;
}

void AppendSection(const Section& section, LevelVo& level) {
    // Taken before the push below, so the first section gets index 0.
    const int sectionIndex = static_cast<int>(level.sectionStartPositions.size());
    level.sectionStartPositions.push_back(section.start);
    AppendShifted(section.drops, section.start, level.dropPlacements);
    AppendShifted(section.magnets, section.start, level.magnetPlacements);

    for (const Formation& formation : section.enemies)
        for (int row = 0; row < formation.rows; ++row)
            for (int column = 0; column < formation.columns; ++column)
                level.enemyPlacements.push_back({.enemyPoolKey = formation.enemy,
                                                 .overrideUnitLevel = formation.level,
                                                 .overrideUnitWeapon = formation.weapon,
                                                 .localPosition = section.start + formation.PositionOf(column, row),
                                                 .localRotation = formation.rotation,
                                                 .localScale = formation.scale,
                                                 .sectionIndex = sectionIndex});
}

}  // namespace

// Serves both the sections of a level and the unused placements in `RuntimeLevelDataVo`, so a
// renamed field changes both formats.
void DropPlacement::ListFields(Fields& fields) {
    // A saved crate larger than its level gives is brought down to it at the restore.
    fields("point", point)("radius", radius)("greyTagCount", greyTagCount).Within(0, kLargestCount);
}

void FieldCodec<LevelVo>::Read(const DataCursor& at, LevelVo& level) {
    LevelFile file;
    ReadField(at, file);

    // Replaces everything `level` held, `startingMoney` included, so the currencies and sections
    // must be added after it. The placement lists arrive empty because `LevelFile` does not list
    // them.
    level = std::move(file.level);
    level.startingMoney->SetCurrency(CurrencyType::DOG_TAG_GREY, file.startingGreyTags);
    level.startingMoney->SetCurrency(CurrencyType::DOG_TAG_YELLOW, file.startingYellowTags);
    for (const Section& section : file.sections) AppendSection(section, level);
}

}  // namespace fb
