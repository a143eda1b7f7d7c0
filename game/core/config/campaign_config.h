#pragma once

#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "game/core/enums/building_enums.h"
#include "game/core/records/entity_vo.h"
#include "game/core/records/headquarters_config_vo.h"
#include "game/core/records/level_vo.h"
#include "game/core/records/upgrade_vo.h"

// The assets that tune the campaign. Each is read once, from `kPath`, and never changed.

namespace fb {

/// The levels, in order. A start override of -1 means none.
struct CD_LevelConfigData {
    static constexpr std::string_view kPath = "Data/Config/CD_LevelConfigData";

    /// Past the end the last level repeats. With a `startLevelIndex` every index gives that level.
    const LevelVo& GetLevelCycled(int levelIndex) const;

    void ListFields(Fields& fields);

    PoolKey playerPoolKey = PoolKey::None;
    int startLevelIndex = -1;
    int startLevelSectionIndex = -1;
    int startRankIndex = -1;
    std::vector<LevelVo> levels;
};

/// The layout of the base.
struct CD_PlayerHqConfig {
    static constexpr std::string_view kPath = "Data/Config/CD_PlayerHqConfig";

    void ListFields(Fields& fields);

    HeadquartersConfigVo headquartersConfigVo;
};

/// The template record of each unit and building. Reading gives each its pool key, and a unit its full health.
struct CD_EntityData {
    static constexpr std::string_view kPath = "Data/Config/CD_EntityData";

    void ListFields(Fields& fields);

    std::map<PoolKey, std::shared_ptr<BaseGameEntityVo>> entityDataMap;
};

/// What each building's levels cost. Entry L buys level L, so entry 0 is empty.
struct CD_HqBuildingPrices {
    static constexpr std::string_view kPath = "Data/Config/CD_HqBuildingPrices";

    std::map<BuildingType, std::vector<Price>> hqBuildingPrices;
};

/// Prices are written as one row of amounts for each currency, from level 1 on.
template <>
struct FieldCodec<CD_HqBuildingPrices> {
    static void Read(const DataCursor& at, CD_HqBuildingPrices& prices);
};

/// The unlock rules of the base.
struct CD_HqUnlockConfig {
    using UnlockConfig = fb::UnlockConfig;
    static constexpr std::string_view kPath = "Data/Config/CD_HqUnlockConfig";

    void ListFields(Fields& fields);

    std::vector<UnlockConfig> unlockConfig;
};

/// The table of permanent upgrades.
struct CD_UpgradeConfig {
    static constexpr std::string_view kPath = "Data/Config/CD_UpgradeConfig";

    void ListFields(Fields& fields);

    int startUpgradeLevel = 0;
    std::shared_ptr<UpgradeVo> upgradeVo = std::make_shared<UpgradeVo>();
};

}  // namespace fb
