/*
 * Works out how far saved values may go by searching the loaded configuration for its extremes.
 * The top rank comes from the number of badge textures and is the starting point for the unit and
 * building levels, which placements, spawners and price lists can only raise. The shortest wait
 * starts from `kLongestWait` and can only fall. The results go out under the names that the saved
 * records use.
 */
#include "game/core/config/saved_limits.h"

#include <algorithm>

#include "game/core/config/campaign_config.h"
#include "game/core/config/load_config.h"
#include "game/core/config/resource_config.h"
#include "game/core/records/hq_building_vos.h"
#include "game/core/records/saved_bounds.h"

namespace fb {

Limits SavedLimits() {
    // The player's unit level is his rank, and so is the soldier stack's building level.
    const int topRank = static_cast<int>(LoadConfig<CD_Ranks>()->rankTextures.size()) - 1;

    int topUnitLevel = topRank;
    float shortestWait = kLongestWait;
    for (const auto& [key, entity] : LoadConfig<CD_EntityData>()->entityDataMap) {
        if (const auto* spawner = dynamic_cast<const SpawnerBuildingVo*>(entity.get())) {
            for (const auto& spawned : spawner->entitiesToSpawn) {
                // With a top rank of 11, an override of 15 lifts the limit to 15, while one of 3
                // leaves it at 11.
                topUnitLevel = std::max(topUnitLevel, spawned.overrideUnitLevel);
                shortestWait = std::min(shortestWait, spawned.spawnInterval);
            }
        }
        if (const auto* airport = dynamic_cast<const AirportHqBuildingVo*>(entity.get()))
            shortestWait = std::min(shortestWait, airport->bombSpawnTimePerItem);
    }
    int largestDrop = 0;
    for (const LevelVo& level : LoadConfig<CD_LevelConfigData>()->levels) {
        for (const EnemyPlacement& placement : level.enemyPlacements)
            topUnitLevel = std::max(topUnitLevel, placement.overrideUnitLevel);
        for (const DropPlacement& drop : level.dropPlacements) largestDrop = std::max(largestDrop, drop.greyTagCount);
    }

    // Price entry L buys level L.
    int topBuildingLevel = topRank;
    // The size counts the empty entry 0 as well, so six entries reach level 5.
    for (const auto& [type, prices] : LoadConfig<CD_HqBuildingPrices>()->hqBuildingPrices)
        topBuildingLevel = std::max(topBuildingLevel, static_cast<int>(prices.size()) - 1);

    return {{std::string(kTopRank.name), topRank},
            {std::string(kTopUnitLevel.name), topUnitLevel},
            {std::string(kTopBuildingLevel.name), topBuildingLevel},
            {std::string(kLargestDrop.name), largestDrop},
            {std::string(kShortestWait.name), shortestWait}};
}

}  // namespace fb
