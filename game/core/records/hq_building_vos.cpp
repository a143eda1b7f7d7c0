#include "game/core/records/hq_building_vos.h"

#include "game/core/records/clamped.h"
#include "game/core/records/required_fields.h"
#include "game/core/records/saved_bounds.h"

namespace fb {

void StorageHqBuildingVo::ListFields(Fields& fields) {
    HqBuildingVo::ListFields(fields);
    ListRequired(fields, "maxCapacity", maxCapacity).Within(0, kLargestCount);
}

int AirportHqBuildingVo::GetCurrentLevelMaxBombClamped() const {
    return ClampedAt(maxBombsPerLevel, buildingStatsVo->buildingLevel);
}

void AirportHqBuildingVo::ListFields(Fields& fields) {
    HqBuildingVo::ListFields(fields);
    fields("isPlaneDestroyed", isPlaneDestroyed)("bombCount", bombCount).Within(0, kLargestCount);
    fields("planeRemainingTimeToRepair", planeRemainingTimeToRepair);
    fields("bombNextSpawnRemainingTime", bombNextSpawnRemainingTime);
    fields("planeRepairTime", planeRepairTime)("bombSpawnTimePerItem", bombSpawnTimePerItem)
        .Within(kShortestWait, kLongestWait);
    ListRequired(fields, "maxBombsPerLevel", maxBombsPerLevel).Within(0, kLargestCount);
    fields("hasSetLevelInitialValues", hasSetLevelInitialValues);
}

void AmmoBuildingVo::ListFields(Fields& fields) {
    HqBuildingVo::ListFields(fields);
    fields("buildingCurrency", buildingCurrency).Within(0, kLargestCount);
    fields("buildingAmmoCount", buildingAmmoCount).Within(0, kLargestCount);
}

MountType MountBuildingVo::GetClampedMountForCurrentBuildingLevel() const {
    return ClampedAt(mountListPerLevel, buildingStatsVo->buildingLevel);
}

int MountBuildingVo::GetClampedMountPriceForCurrentBuildingLevel() const {
    return ClampedAt(mountPricesPerLevel, buildingStatsVo->buildingLevel);
}

void MountBuildingVo::ListFields(Fields& fields) {
    HqBuildingVo::ListFields(fields);
    ListRequired(fields, "mountListPerLevel", mountListPerLevel);
    ListRequired(fields, "mountPricesPerLevel", mountPricesPerLevel);
    fields("isMountPresent", isMountPresent);
    fields("lastMountKilledCombatRound", lastMountKilledCombatRound).Within(0, kLargestCount);
    ListRequired(fields, "mountPurchaseCurrencyVo", mountPurchaseCurrencyVo);
}

void NukeBuildingVo::ListFields(Fields& fields) {
    HqBuildingVo::ListFields(fields);
    fields("remainingTimeToNextFire", remainingTimeToNextFire);
    ListRequired(fields, "fireTimersInSeconds", fireTimersInSeconds);
    fields("hasSetLevelInitialValues", hasSetLevelInitialValues);
}

void SpawnerBuildingVo::SpawnerUnitData::ListFields(Fields& fields) {
    fields("unitKey", unitKey)("overrideUnitLevel", overrideUnitLevel)
        .Within(0, kTopUnitLevel)("overrideWeaponType", overrideWeaponType);
    fields("spawnInterval", spawnInterval).Within(kShortestWait, kLongestWait);
}

const SpawnerBuildingVo::SpawnerUnitData& SpawnerBuildingVo::GetSpawnerData(int level) const {
    return ClampedAt(entitiesToSpawn, level);
}

float SpawnerBuildingVo::GetSpawnIntervalLevel(int level) const { return GetSpawnerData(level).spawnInterval; }

void SpawnerBuildingVo::ListFields(Fields& fields) {
    HqBuildingVo::ListFields(fields);
    ListRequired(fields, "entitiesToSpawn", entitiesToSpawn);
}

int UnitStackBuildingVo::GetUnitCountLevelClamped() const {
    return ClampedAt(maxUnitCountLevels, buildingStatsVo->buildingLevel);
}

void UnitStackBuildingVo::ListFields(Fields& fields) {
    HqBuildingVo::ListFields(fields);
    fields("unitType", unitType);
    ListRequired(fields, "maxUnitCountLevels", maxUnitCountLevels).Within(0, kLargestCount);
}

}  // namespace fb
