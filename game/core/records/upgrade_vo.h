#pragma once

#include <string>
#include <vector>

#include "game/core/enums/building_enums.h"
#include "game/core/records/currency_vo.h"

namespace fb {

using PriceConfig = CurrencyItemVo;

/// Which building an upgrade is for, and how much it adds.
struct BuildingUpgradeConfig {
    void ListFields(Fields& fields);

    BuildingType buildingType = BuildingType::NONE;
    int incrementAmount = 0;
};

/// One permanent upgrade.
struct UpgradeConfigData {
    void ListFields(Fields& fields);

    UpgradeType upgradeType = UpgradeType::NONE;
    BuildingUpgradeConfig buildingUpgradeConfig;
    std::vector<PriceConfig> priceConfig;
    /// The name of a sprite.
    std::string upgradeImage;
};

/// The table of permanent upgrades.
struct UpgradeVo {
    void ListFields(Fields& fields);

    std::vector<UpgradeConfigData> upgradeData;
};

}  // namespace fb
