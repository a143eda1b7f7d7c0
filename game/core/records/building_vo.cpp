/*
 * Lists the saved fields of each building record. The overrides call their parent's list first;
 * without that call the inherited fields would drop out of the save.
 */
#include "game/core/records/building_vo.h"

#include "game/core/records/required_fields.h"
#include "game/core/records/saved_bounds.h"

namespace fb {

void BuildingVo::ListFields(Fields& fields) {
    BaseGameEntityVo::ListFields(fields);
    fields("buildingType", buildingType);
}

void CurrencyHolderBuildingVo::ListFields(Fields& fields) {
    BuildingVo::ListFields(fields);
    ListRequired(fields, "currencyVo", currencyVo);
}

void HqBuildingVo::ListFields(Fields& fields) {
    CurrencyHolderBuildingVo::ListFields(fields);
    fields("orderInHq", orderInHq).Within(0, kLargestCount);
    // Required, because code such as `Rebalance` uses the pointer without a null check.
    ListRequired(fields, "buildingStatsVo", buildingStatsVo);
    fields("customDataHolders", customDataHolders);
}

void DropBoxBuildingVo::ListFields(Fields& fields) {
    CurrencyHolderBuildingVo::ListFields(fields);
    fields("hasDropped", hasDropped)("hasOpened", hasOpened)("hasAD", hasAD);
}

void MagnetBuildingVo::ListFields(Fields& fields) {
    CurrencyHolderBuildingVo::ListFields(fields);
    fields("hasDropped", hasDropped)("hasOpened", hasOpened)("hasAD", hasAD);
}

void DropPodBuildingVo::ListFields(Fields& fields) {
    BuildingVo::ListFields(fields);
    fields("hasDropped", hasDropped)("hasOpened", hasOpened)("isContentVisible", isContentVisible);
    // Has no range here: a longer time, say 45, is for `CapWaits` to cut to 30.
    fields("remainingTimeToDestroy", remainingTimeToDestroy);
}

}  // namespace fb
