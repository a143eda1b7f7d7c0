/*
 * Gives the buildings of the base their field lists, their per-level lookups and the steps that
 * bring a record up to date with its original. `TakeConfigurationFrom` replaces tuning such as
 * tables and durations but leaves progress such as counts and remaining times. `CapWaits` then
 * measures the remaining times against that tuning, so it has to run after it. Lookups clamp the
 * building's level into the table, and `LevelsOfOwnTables` tells how many levels the tables really
 * cover.
 */
#include "game/core/records/hq_building_vos.h"

#include "game/core/records/clamped.h"
#include "game/core/records/required_fields.h"
#include "game/core/records/saved_bounds.h"

namespace fb {
namespace {

/// `original` as a record of the same kind, or null: the start's check of the saved records rejects one of another.
template <class T>
const T* SameKind(const HqBuildingVo& original) {
    // The pointer form of the cast gives null instead of throwing, and the callers then leave
    // their configuration as it was.
    return dynamic_cast<const T*>(&original);
}

template <class T>
int LevelsOf(const std::vector<T>& table) {
    // Levels are signed, so the size is converted before it is compared with them.
    return static_cast<int>(table.size());
}

}  // namespace

void StorageHqBuildingVo::ListFields(Fields& fields) {
    HqBuildingVo::ListFields(fields);
    ListRequired(fields, "maxCapacity", maxCapacity).Within(0, kLargestCount);
}

void StorageHqBuildingVo::TakeConfigurationFrom(const HqBuildingVo& original) {
    if (const auto* box = SameKind<StorageHqBuildingVo>(original)) maxCapacity = box->maxCapacity;
}

std::optional<int> StorageHqBuildingVo::LevelsOfOwnTables() const { return LevelsOf(maxCapacity); }

// With the table 2, 4, 6, level 1 gives 4 and level 5 gives 6. An empty table throws.
int AirportHqBuildingVo::GetCurrentLevelMaxBombClamped() const {
    return ClampedAt(maxBombsPerLevel, buildingStatsVo->buildingLevel);
}

void AirportHqBuildingVo::ListFields(Fields& fields) {
    HqBuildingVo::ListFields(fields);
    fields("isPlaneDestroyed", isPlaneDestroyed)("bombCount", bombCount).Within(0, kLargestCount);
    // The two remaining times have no range here; `CapWaits` limits them from above by the
    // durations below.
    fields("planeRemainingTimeToRepair", planeRemainingTimeToRepair);
    fields("bombNextSpawnRemainingTime", bombNextSpawnRemainingTime);
    fields("planeRepairTime", planeRepairTime).Within(0, kLongestWait);
    fields("bombSpawnTimePerItem", bombSpawnTimePerItem).Within(0, kLongestWait);
    ListRequired(fields, "maxBombsPerLevel", maxBombsPerLevel).Within(0, kLargestCount);
    fields("hasSetLevelInitialValues", hasSetLevelInitialValues);
}

// The bomb count, the destroyed plane and both remaining times stay, as they are the player's
// progress.
void AirportHqBuildingVo::TakeConfigurationFrom(const HqBuildingVo& original) {
    const auto* airport = SameKind<AirportHqBuildingVo>(original);
    if (!airport) return;
    planeRepairTime = airport->planeRepairTime;
    bombSpawnTimePerItem = airport->bombSpawnTimePerItem;
    maxBombsPerLevel = airport->maxBombsPerLevel;
}

std::optional<int> AirportHqBuildingVo::LevelsOfOwnTables() const { return LevelsOf(maxBombsPerLevel); }

// If 90 seconds remain and a repair now takes 60, the wait becomes 60, while a remaining 20 stays
// 20.
void AirportHqBuildingVo::CapWaits() {
    planeRemainingTimeToRepair = std::min(planeRemainingTimeToRepair, planeRepairTime);
    bombNextSpawnRemainingTime = std::min(bombNextSpawnRemainingTime, bombSpawnTimePerItem);
}

// This building has no per-level table or tuning of its own, so the field list is all that it
// overrides.
void AmmoBuildingVo::ListFields(Fields& fields) {
    HqBuildingVo::ListFields(fields);
    fields("buildingCurrency", buildingCurrency).Within(0, kLargestCount);
    fields("buildingAmmoCount", buildingAmmoCount).Within(0, kLargestCount);
}

MountType MountBuildingVo::GetClampedMountForCurrentBuildingLevel() const {
    return ClampedAt(mountListPerLevel, buildingStatsVo->buildingLevel);
}

// Clamped by the price table's own length, apart from the mount's: with three mounts and two
// prices, level 2 gives the third mount at the second price.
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

// Both tables change together so that mounts and prices keep matching. What has been paid towards
// the next mount stays.
void MountBuildingVo::TakeConfigurationFrom(const HqBuildingVo& original) {
    if (const auto* mount = SameKind<MountBuildingVo>(original)) {
        mountListPerLevel = mount->mountListPerLevel;
        mountPricesPerLevel = mount->mountPricesPerLevel;
    }
}

std::optional<int> MountBuildingVo::LevelsOfOwnTables() const {
    // The shorter table decides, so that each level counted has both a mount and a price: three
    // mounts and two prices give 2.
    return std::min(LevelsOf(mountListPerLevel), LevelsOf(mountPricesPerLevel));
}

void NukeBuildingVo::ListFields(Fields& fields) {
    HqBuildingVo::ListFields(fields);
    fields("remainingTimeToNextFire", remainingTimeToNextFire);
    ListRequired(fields, "fireTimersInSeconds", fireTimersInSeconds);
    fields("hasSetLevelInitialValues", hasSetLevelInitialValues);
}

void NukeBuildingVo::TakeConfigurationFrom(const HqBuildingVo& original) {
    if (const auto* silo = SameKind<NukeBuildingVo>(original)) fireTimersInSeconds = silo->fireTimersInSeconds;
}

std::optional<int> NukeBuildingVo::LevelsOfOwnTables() const { return LevelsOf(fireTimersInSeconds); }

void NukeBuildingVo::CapWaits() {
    // `ClampedAt` throws on an empty table, so without this test there would be no wait to compare
    // with.
    if (fireTimersInSeconds.empty()) return;
    // The extra seconds belong to the cap because a fire at once may lengthen the recharge: with a
    // timer of 60 the cap is 70, so a remaining 65 survives and 90 is cut to 70.
    const float fullWait =
        static_cast<float>(ClampedAt(fireTimersInSeconds, buildingStatsVo->buildingLevel)) + kExtraRechargeSeconds;
    remainingTimeToNextFire = std::min(remainingTimeToNextFire, fullWait);
}

void SpawnerBuildingVo::SpawnerUnitData::ListFields(Fields& fields) {
    // The first range binds the unit level, not the weapon type that follows it.
    fields("unitKey", unitKey)("overrideUnitLevel", overrideUnitLevel)
        .Within(0, kLargestCount)("overrideWeaponType", overrideWeaponType);
    fields("spawnInterval", spawnInterval).Within(0, kLongestWait);
}

// The reference points into `entitiesToSpawn`, so do not hold it across `TakeConfigurationFrom`,
// which replaces the entries.
const SpawnerBuildingVo::SpawnerUnitData& SpawnerBuildingVo::GetSpawnerData(int level) const {
    return ClampedAt(entitiesToSpawn, level);
}

float SpawnerBuildingVo::GetSpawnIntervalLevel(int level) const { return GetSpawnerData(level).spawnInterval; }

void SpawnerBuildingVo::ListFields(Fields& fields) {
    HqBuildingVo::ListFields(fields);
    ListRequired(fields, "entitiesToSpawn", entitiesToSpawn);
}

// `lastSpawnTime` is left alone, so new intervals count from the same last spawn.
void SpawnerBuildingVo::TakeConfigurationFrom(const HqBuildingVo& original) {
    if (const auto* spawner = SameKind<SpawnerBuildingVo>(original)) entitiesToSpawn = spawner->entitiesToSpawn;
}

std::optional<int> SpawnerBuildingVo::LevelsOfOwnTables() const { return LevelsOf(entitiesToSpawn); }

// A level past the table gives the last entry: with 5, 10, level 4 gives 10.
int UnitStackBuildingVo::GetUnitCountLevelClamped() const {
    return ClampedAt(maxUnitCountLevels, buildingStatsVo->buildingLevel);
}

void UnitStackBuildingVo::ListFields(Fields& fields) {
    HqBuildingVo::ListFields(fields);
    fields("unitType", unitType);
    ListRequired(fields, "maxUnitCountLevels", maxUnitCountLevels).Within(0, kLargestCount);
}

// The unit type is not taken over: the record keeps its own.
void UnitStackBuildingVo::TakeConfigurationFrom(const HqBuildingVo& original) {
    if (const auto* stack = SameKind<UnitStackBuildingVo>(original)) maxUnitCountLevels = stack->maxUnitCountLevels;
}

std::optional<int> UnitStackBuildingVo::LevelsOfOwnTables() const { return LevelsOf(maxUnitCountLevels); }

}  // namespace fb
