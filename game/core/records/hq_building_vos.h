#pragma once

#include "game/core/enums/unit_enums.h"
#include "game/core/records/building_vo.h"

// The buildings of the base that have state of their own. A per-level table has at least one entry; times are seconds.

namespace fb {

/// The storage box.
class StorageHqBuildingVo : public HqBuildingVo {
public:
    void ListFields(Fields& fields) override;
    void TakeConfigurationFrom(const HqBuildingVo& original) override;
    std::optional<int> LevelsOfOwnTables() const override;

    /// Grey tags, per level.
    std::vector<int> maxCapacity;
};

/// The airport, with its plane and bombs.
class AirportHqBuildingVo : public HqBuildingVo {
public:
    int GetCurrentLevelMaxBombClamped() const;

    void ListFields(Fields& fields) override;
    void TakeConfigurationFrom(const HqBuildingVo& original) override;
    std::optional<int> LevelsOfOwnTables() const override;
    void CapWaits() override;

    /// Not saved.
    bool hasPlayerGrabbedPlane = false;
    bool isPlaneDestroyed = false;
    int bombCount = 0;
    float planeRemainingTimeToRepair = 0;
    float bombNextSpawnRemainingTime = 0;
    float planeRepairTime = 0;
    float bombSpawnTimePerItem = 0;
    std::vector<int> maxBombsPerLevel;
    bool hasSetLevelInitialValues = false;
};

/// The press that turns grey tags into weapons.
class AmmoBuildingVo : public HqBuildingVo {
public:
    void ListFields(Fields& fields) override;

    /// Tags waiting for the press.
    int buildingCurrency = 0;
    int buildingAmmoCount = 0;
    /// Ammunition promised to soldiers on their way; not saved.
    int pendingCount = 0;
};

/// The medic tent.
class MedicTentVo : public HqBuildingVo {
public:
    bool hasWoundedSoldiers() const { return !woundedSoldierList.empty(); }

    /// The ids of the units on its stretchers; not saved.
    std::vector<std::string> woundedSoldierList;
};

/// The building that provides the player's ground mount.
class MountBuildingVo : public HqBuildingVo {
public:
    MountType GetClampedMountForCurrentBuildingLevel() const;
    int GetClampedMountPriceForCurrentBuildingLevel() const;

    void ListFields(Fields& fields) override;
    void TakeConfigurationFrom(const HqBuildingVo& original) override;
    std::optional<int> LevelsOfOwnTables() const override;

    std::vector<MountType> mountListPerLevel;
    std::vector<int> mountPricesPerLevel;
    bool isMountPresent = false;
    int lastMountKilledCombatRound = 0;
    /// What has been paid towards the next mount. Never null.
    std::shared_ptr<CurrencyVo> mountPurchaseCurrencyVo = std::make_shared<CurrencyVo>();
    /// Not saved.
    bool isMountGrabbed = false;
};

/// The nuke's silo.
class NukeBuildingVo : public HqBuildingVo {
public:
    /// What a fire at once adds to the next recharge.
    static constexpr float kExtraRechargeSeconds = 10;

    void ListFields(Fields& fields) override;
    void TakeConfigurationFrom(const HqBuildingVo& original) override;
    std::optional<int> LevelsOfOwnTables() const override;
    void CapWaits() override;

    float remainingTimeToNextFire = 0;
    /// Per level.
    std::vector<int> fireTimersInSeconds;
    bool hasSetLevelInitialValues = false;
};

/// A tent or the tank hangar.
class SpawnerBuildingVo : public HqBuildingVo {
public:
    /// What one level of the building spawns, and how often.
    struct SpawnerUnitData {
        void ListFields(Fields& fields);

        PoolKey unitKey = PoolKey::None;
        int overrideUnitLevel = 0;
        WeaponType overrideWeaponType = WeaponType::NONE;
        float spawnInterval = 0;
    };

    /// The level is clamped into the table.
    const SpawnerUnitData& GetSpawnerData(int level) const;
    float GetSpawnIntervalLevel(int level) const;

    void ListFields(Fields& fields) override;
    void TakeConfigurationFrom(const HqBuildingVo& original) override;
    std::optional<int> LevelsOfOwnTables() const override;

    /// Per level.
    std::vector<SpawnerUnitData> entitiesToSpawn;
    /// Game time; not saved.
    float lastSpawnTime = 0;
};

/// The ground on which soldiers or tanks wait for the charge.
class UnitStackBuildingVo : public HqBuildingVo {
public:
    int GetUnitCountLevelClamped() const;

    void ListFields(Fields& fields) override;
    void TakeConfigurationFrom(const HqBuildingVo& original) override;
    std::optional<int> LevelsOfOwnTables() const override;

    UnitType unitType = UnitType::BASE;
    std::vector<int> maxUnitCountLevels;
};

namespace UnitStackBuildingExt {

/// How many units fit on the stack that a component with a `unitStackBuildingVo` shows.
template <class UnitStackingBuilding>
int GetMaxUnitCount(const UnitStackingBuilding& building) {
    return building.unitStackBuildingVo->GetUnitCountLevelClamped();
}

}  // namespace UnitStackBuildingExt

}  // namespace fb
