/*
 * Lists the fields of the base's layout and of its unlock rules, and rejects a layout in which two
 * buildings share a placement name, because unlock rules find buildings by that name.
 */
#include "game/core/records/headquarters_config_vo.h"

#include <set>

#include "game/core/records/required_fields.h"

namespace fb {

void BuildingPlacement::ListFields(Fields& fields) {
    fields("placementName", placementName)("buildingPoolKey", buildingPoolKey);
    // Listed as required because the pointer must never be null.
    ListRequired(fields, "buildingStatsVo", buildingStatsVo);
    fields("localPosition", localPosition)("localRotation", localRotation)("localScale", localScale);
    fields("resetValuesOnLevelSuccess", resetValuesOnLevelSuccess);
}

void HeadquartersConfigVo::ListFields(Fields& fields) {
    fields("buildingPlacements", buildingPlacements).Check([this]() -> std::string {
        std::set<std::string> names;
        // `insert` reports false for a name already in the set. For A, B, A the third placement
        // ends the loop, so one clash is reported at a time.
        for (const BuildingPlacement& placement : buildingPlacements)
            if (!names.insert(placement.placementName).second)
                return "two buildings are named " + placement.placementName;
        return {};
    });
}

void UnlockConfig::ListFields(Fields& fields) {
    fields("referencedBuildingPlacementName", referencedBuildingPlacementName);
    fields("requiredBuildings", requiredBuildings)("visibleAtPlayerRank", visibleAtPlayerRank);
    fields("buildingLevelsUnlockRank", buildingLevelsUnlockRank);
    fields("buildingLevelsEnabledLevel", buildingLevelsEnabledLevel);
}

}  // namespace fb
