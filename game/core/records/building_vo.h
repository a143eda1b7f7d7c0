#pragma once

#include <algorithm>
#include <map>
#include <optional>

#include "engine/core/fields.h"
#include "game/core/enums/building_enums.h"
#include "game/core/records/entity_vo.h"
#include "game/core/records/stats_vo.h"

namespace fb {

/// The record of any building.
class BuildingVo : public BaseGameEntityVo {
public:
    void ListFields(Fields& fields) override;
    /// Shortens each remaining time to at most its full wait, which a save of another balance may exceed.
    virtual void CapWaits() {}

    BuildingType buildingType = BuildingType::NONE;
};

/// A building that holds currency or is paid.
class CurrencyHolderBuildingVo : public BuildingVo {
public:
    void ListFields(Fields& fields) override;

    /// Never null.
    std::shared_ptr<CurrencyVo> currencyVo = std::make_shared<CurrencyVo>();
};

/// A building of the base. The ones with state of their own are in hq_building_vos.h.
class HqBuildingVo : public CurrencyHolderBuildingVo {
public:
    /// Keeps one extra value of each savable type with the record.
    template <class T>
    void BindData(const T& customData) {
        customDataHolders[TypeName<T>()] = ToData(customData);
    }
    template <class T>
    std::optional<T> TryToGetData() const {
        const auto entry = customDataHolders.find(TypeName<T>());
        if (entry == customDataHolders.end()) return std::nullopt;
        return FromData<T>(entry->second, entry->first);
    }

    void ListFields(Fields& fields) override;

    /// Takes the tables that the configuration gives the building from `original`, today's template of the same kind,
    /// in place of the copies that a save holds, which another balance may have written. Progress stays as it is.
    virtual void TakeConfigurationFrom(const HqBuildingVo& /*original*/) {}
    /// How many levels the record's own per-level tables give, or nothing where it has none.
    virtual std::optional<int> LevelsOfOwnTables() const { return std::nullopt; }
    /// The building's index in the base's configuration, plus 2.
    int orderInHq = 0;
    /// Never null.
    std::shared_ptr<BuildingStatsVo> buildingStatsVo = std::make_shared<BuildingStatsVo>();
    /// Not saved.
    bool isUpgradeSlotVisible = false;
    std::map<std::string, Data> customDataHolders;
};

/// A supply crate.
class DropBoxBuildingVo : public CurrencyHolderBuildingVo {
public:
    void ListFields(Fields& fields) override;

    bool hasDropped = false;
    bool hasOpened = false;
    /// It opens only after a rewarded ad.
    bool hasAD = false;
};

/// A magnet pickup.
class MagnetBuildingVo : public CurrencyHolderBuildingVo {
public:
    void ListFields(Fields& fields) override;

    bool hasDropped = false;
    bool hasOpened = false;
    bool hasAD = false;
};

/// The pod that brings the mech.
class DropPodBuildingVo : public BuildingVo {
public:
    void ListFields(Fields& fields) override;
    void CapWaits() override { remainingTimeToDestroy = std::min(remainingTimeToDestroy, kLifetime); }

    bool hasDropped = false;
    bool hasOpened = false;
    bool isContentVisible = false;
    /// The seconds that a pod stands before it goes.
    static constexpr float kLifetime = 30;

    float remainingTimeToDestroy = 0;
    /// Not saved.
    bool isPlayerPresent = false;
};

}  // namespace fb
