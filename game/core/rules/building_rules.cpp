/*
 * Places the base's buildings, measures what has been paid towards their next level and decides
 * what is shown or unlocked. Payment is worked out by comparing the price in `buildingStatsVo`
 * with the money in `currencyVo`, and neither is changed. Visibility depends on the rank and on
 * other buildings, while unlocking and upgrade slots look up a threshold by the building's own
 * level.
 */
#include "game/core/rules/building_rules.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "game/core/records/clamped.h"
#include "game/core/records/clone_ext.h"

namespace fb::BuildingVoExt {
namespace {

// An empty table sets no condition. With thresholds 1, 3 and 5, a building at level 1 needs a
// value of at least 3.
bool MeetsThreshold(const HqBuildingVo& building, const std::vector<int>& thresholdPerLevel, int value) {
    if (thresholdPerLevel.empty()) return true;
    // A level beyond the rule's table, as another configuration may have given, is held to its top entry.
    return value >= ClampedAt(thresholdPerLevel, building.buildingStatsVo->buildingLevel);
}

}  // namespace

void ApplyPlacementData(HqBuildingVo& building, const BuildingPlacement& placement) {
    // A deep copy, since `Clone` would drop the price and health tables. With its own stats the
    // building can level up without changing the placement.
    building.buildingStatsVo = CloneExt::DeepClone(placement.buildingStatsVo);
    building.poolKey = placement.buildingPoolKey;
    building.cachedPosition = placement.localPosition;
    building.cachedRotation = placement.localRotation;
    building.cachedScale = placement.localScale;
}

bool HasValidData(const std::shared_ptr<const HqBuildingVo>& building, bool logError) {
    if (!building && logError) Log::Error("Building is null");
    return building != nullptr;
}

bool HasValidDataForGameplay(const std::shared_ptr<const HqBuildingVo>& building, bool logError) {
    if (!HasValidData(building, logError)) return false;
    if (!building->gameObjectRef && logError) Log::Error("{} has no game object reference", building->id);
    return building->gameObjectRef;
}

void LogMissingComponent(const HqBuildingVo& building, const std::type_info& type) {
    Log::Error("{} game object ref is not {}", building.id, TypeName(type));
}

std::optional<Price> NextLevelRemainingCurrency(const HqBuildingVo& building) {
    const Price* price = building.buildingStatsVo->GetNextLevelPrices();
    if (!price || !building.currencyVo) return std::nullopt;

    // Works on a copy, so the price table stays whole. A line of 100 with 130 paid leaves -30.
    Price remaining = *price;
    for (CurrencyItemVo& line : remaining) line.amount -= building.currencyVo->GetCurrency(line.currencyType);
    return remaining;
}

// Takes the unpaid share of each line, adds the squares and divides the root by the number of
// lines. For a single line of 100 with 25 paid the share is 0.75 and the result 0.25.
float NextLevelProgressRatio(const HqBuildingVo& building) {
    const Price* price = building.buildingStatsVo->GetNextLevelPrices();
    if (!price || price->empty() || !building.currencyVo) return 0;

    float sumOfSquares = 0;
    for (const auto& [currencyType, amount] : *price) {
        const float unpaid = static_cast<float>(amount - building.currencyVo->GetCurrency(currencyType));
        // A line that costs nothing is skipped here, which avoids dividing by zero.
        if (amount > 0) sumOfSquares += std::pow(unpaid / static_cast<float>(amount), 2.f);
    }
    return 1 - std::sqrt(sumOfSquares) / static_cast<float>(price->size());
}

bool ShouldBeVisible(const HqBuildingVo& building, const UnlockConfig& rule,
                     std::span<const std::shared_ptr<HqBuildingVo>> allBuildings, int playerRank) {
    // Finds the first building of that name and counts it as built once its level is not 0. The
    // entries of `allBuildings` must not be null, as the search reads each one's name.
    const auto isBuilt = [&](const std::string& name) {
        const auto required = std::ranges::find(allBuildings, name, &HqBuildingVo::name);
        if (required == allBuildings.end())
            throw std::out_of_range(fmt::format("{} requires {}, which the base does not have", building.name, name));
        return (*required)->buildingStatsVo->buildingLevel != 0;
    };
    // The rank is tested first, so below it no name is looked up and a missing building does not
    // throw. A rule without required buildings depends on the rank alone.
    return playerRank >= rule.visibleAtPlayerRank && std::ranges::all_of(rule.requiredBuildings, isBuilt);
}

bool ShouldBeUnlocked(const HqBuildingVo& building, const UnlockConfig& rule, int currentPlayerRank) {
    return MeetsThreshold(building, rule.buildingLevelsUnlockRank, currentPlayerRank);
}

bool ShouldUpgradeSlotsBeVisible(const HqBuildingVo& building, const UnlockConfig& rule, int currentPlayerLevel) {
    return MeetsThreshold(building, rule.buildingLevelsEnabledLevel, currentPlayerLevel);
}

}  // namespace fb::BuildingVoExt
