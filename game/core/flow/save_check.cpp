/*
 * Checks a loaded save against the level and the entity templates. One function settles the
 * section and then fits each saved crate to the level's crates, changing the saved data where
 * needed. The command only compares and reads, and throws at the first record, missing building or
 * value that does not fit. Both share the section check, which reports the damage as well as
 * throwing.
 */
#include "game/core/flow/save_check.h"

#include <fmt/core.h>

#include "engine/storage/save_store.h"

#include "game/core/models/config_models.h"
#include "game/core/models/player_model.h"
#include "game/core/models/runtime_building_model.h"
#include "game/core/models/runtime_hq_model.h"
#include "game/core/models/runtime_level_data_model.h"
#include "game/core/models/runtime_unit_model.h"
#include "game/core/models/runtime_upgrade_model.h"
#include "game/core/records/runtime_level_data_vo.h"
#include "game/core/rules/building_rules.h"

namespace fb {
namespace {

// Reported as damage of its own, since another value of the save may have been reported before it.
void CheckSection(int section, const LevelVo& level) {
    // With three section starts, 0 to 2 pass, while -1 and 3 are reported and then thrown.
    if (section >= 0 && section < std::ssize(level.sectionStartPositions)) return;
    const std::string problem = fmt::format("currentSectionIndex: {} is no section of {}", section, level.levelId);
    SaveStore::ReportDamage("runtime_level_data", problem);
    throw DataError("save.json: runtime_level_data: " + problem);
}

// The section whose ground holds the point: levels run along +z, each section from its start to the next one's.
int SectionAt(Vec3 point, const LevelVo& level) {
    // The last start at or before the point wins, so the starts have to be in ascending order.
    // Starts at z 0, 40 and 90 put a point at z 50 in section 1, one at exactly 40 also in 1, and
    // one before the first start in 0.
    int section = 0;
    for (int i = 0; i < std::ssize(level.sectionStartPositions); ++i)
        if (level.sectionStartPositions[i].z <= point.z) section = i;
    return section;
}

}  // namespace

void BringWithinLevel(RuntimeLevelDataVo& saved, const LevelVo& level) {
    // Points are written with fewer digits than they are reckoned with.
    constexpr float kSamePoint = 0.01f;

    // Comes first, so that a bad section throws before any crate has been changed.
    CheckSection(saved.currentSectionIndex, level);
    // Stays 0 when the level has no crates, and the cap at the end of the loop then leaves no
    // saved crate with a tag.
    int largest = 0;
    for (const DropPlacement& drop : level.dropPlacements) largest = std::max(largest, drop.greyTagCount);
    for (DropPlacement& drop : saved.dropPlacements) {
        const auto same = std::ranges::find_if(level.dropPlacements, [&drop](const DropPlacement& given) {
            return Distance(given.point, drop.point) < kSamePoint;
        });
        if (same != level.dropPlacements.end()) {
            // Only the count is taken over; the point stays as it was saved.
            drop.greyTagCount = same->greyTagCount;
            continue;
        }
        // Another version laid its crate elsewhere in the section: it comes down where today's does, clear of the
        // places of the base, and holds what today's holds.
        const DropPlacement* nearest = nullptr;
        // Nearness counts only among crates in the saved crate's own section, and of two equally
        // near ones the strict comparison keeps the first.
        for (const DropPlacement& given : level.dropPlacements)
            if (SectionAt(given.point, level) == SectionAt(drop.point, level) &&
                (!nearest || Distance(given.point, drop.point) < Distance(nearest->point, drop.point)))
                nearest = &given;
        if (nearest) {
            drop = *nearest;
            continue;
        }
        // Reached only when the level has no crate in that section. The point is kept and the
        // count capped: with a largest of 20, a saved 50 becomes 20 and a saved 5 stays 5.
        drop.greyTagCount = std::min(drop.greyTagCount, largest);
    }
}

void CheckLoadedRecordsCommand::Execute(const LevelVo& level) {
    for (const auto& unit : _runtimeUnitModel->AllUnits())
        CheckAgainstTemplate(*unit, &UnitVo::unitType, "runtime_unit_model");
    // The type is named because the record and the member pointer would lead the compiler to
    // different ones. The template is looked up as a plain building, and its run-time type is
    // still compared.
    for (const auto& building : _runtimeHqModel->AllHqBuildings())
        CheckAgainstTemplate<BuildingVo>(*building, &BuildingVo::buildingType, "runtime_hq_model");
    for (const auto& building : _runtimeBuildingModel->AllBuildings())
        CheckAgainstTemplate(*building, &BuildingVo::buildingType, "runtime_building_model");

    for (const BuildingType type : kBuildingsOfEveryBase)
        if (!_runtimeHqModel->GetBuildingByType(type))
            throw DataError(fmt::format("save.json: runtime_hq_model: the base has no {}", EnumName(type)));

    // The results of these three calls are dropped, since the reading itself is the check.
    _runtimeHqModel->defaultHqBuildingsOffsetFromOrigin();
    _playerModel->currentMount();
    _runtimeUpgradeModel->currentUpgradeLevel();

    CheckSection(_runtimeLevelDataModel->runtimeLevelDataVo()->currentSectionIndex, level);
}

template <class T, class Kind>
void CheckLoadedRecordsCommand::CheckAgainstTemplate(const T& record, Kind T::*kind, std::string_view key) const {
    const std::shared_ptr<const T> original = _entityDataModel->GetDataFor<T>(record.poolKey);
    // The null test has to stay first, as the tests after it dereference the template. typeid
    // compares run-time types, so a record of a derived class does not pass for its base, even
    // when the kinds are equal.
    if (!original || typeid(*original) != typeid(record) || (*original).*kind != record.*kind || !record.gameObjectRef)
        throw DataError(
            fmt::format("save.json: {}: the saved record \"{}\" is no {}", key, record.name, EnumName(record.poolKey)));
    // Tested apart from the rest, so that the message can give both sides.
    if (original->team != record.team)
        throw DataError(
            fmt::format("save.json: {}: the saved record \"{}\" is on side {}, where every {} is on side {}", key,
                        record.name, record.team, EnumName(record.poolKey), original->team));
}

}  // namespace fb
