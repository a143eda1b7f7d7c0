/*
 * Lists the fields of the upgrade table from the outside in: the table holds upgrades, and each
 * holds its building's increment, its price lines and its image.
 */
#include "game/core/records/upgrade_vo.h"

#include "engine/core/fields.h"

namespace fb {

void BuildingUpgradeConfig::ListFields(Fields& fields) {
    fields("buildingType", buildingType)("incrementAmount", incrementAmount);
}

void UpgradeConfigData::ListFields(Fields& fields) {
    fields("upgradeType", upgradeType)("buildingUpgradeConfig", buildingUpgradeConfig);
    fields("priceConfig", priceConfig)("upgradeImage", upgradeImage);
}

void UpgradeVo::ListFields(Fields& fields) { fields("upgradeData", upgradeData); }

}  // namespace fb
