#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/core/enums/pool_key.h"
#include "game/core/records/stats_vo.h"

namespace fb {

/// Where one building of the base stands, measured from the section's start, and how it starts.
struct BuildingPlacement {
    void ListFields(Fields& fields);

    /// Becomes the building's name.
    std::string placementName;
    PoolKey buildingPoolKey = PoolKey::None;
    /// Replaces the template's stats. Never null.
    std::shared_ptr<BuildingStatsVo> buildingStatsVo = std::make_shared<BuildingStatsVo>();
    Vec3 localPosition = kZero;
    Quat localRotation = kNoRotation;
    Vec3 localScale = kOne;
    bool resetValuesOnLevelSuccess = false;
};

/// The buildings of the base, in order.
struct HeadquartersConfigVo {
    void ListFields(Fields& fields);

    std::vector<BuildingPlacement> buildingPlacements;
};

/// The unlock rule of one building of the base. The default one holds nothing back.
struct UnlockConfig {
    void ListFields(Fields& fields);

    std::string referencedBuildingPlacementName;
    /// Buildings that must be past level 0 before this one shows.
    std::vector<std::string> requiredBuildings;
    int visibleAtPlayerRank = 0;
    /// Per building level, the rank that unlocks it.
    std::vector<int> buildingLevelsUnlockRank;
    /// Per building level, the first level index on which its upgrade area shows.
    std::vector<int> buildingLevelsEnabledLevel;
};

}  // namespace fb
