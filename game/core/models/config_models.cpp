/*
 * Loads one config asset per model in `PostConstruct` and answers lookups from it without changing
 * it. Every getter follows `_config` untested, so none may be called before that. The lookups by
 * key are free functions over the config, so they also work without a model.
 */
#include "game/core/models/config_models.h"

#include "game/core/config/campaign_config.h"
#include "game/core/config/load_config.h"

namespace fb {

void LevelConfigDataModel::PostConstruct() { _config = LoadConfig<CD_LevelConfigData>(); }

PoolKey LevelConfigDataModel::GetPlayerPoolKey() const { return _config->playerPoolKey; }

const LevelVo& LevelConfigDataModel::GetLevelCycled(int levelIndex) const {
    return _config->GetLevelCycled(levelIndex);
}

// The overrides are passed on raw, so the caller has to test for -1; 0 is a real index.
int LevelConfigDataModel::GetOverrideStartSectionIndex() const { return _config->startLevelSectionIndex; }

int LevelConfigDataModel::GetOverrideLevelIndex() const { return _config->startLevelIndex; }

int LevelConfigDataModel::GetOverrideStartRankIndex() const { return _config->startRankIndex; }

void EntityDataModel::PostConstruct() { _config = LoadConfig<CD_EntityData>(); }

std::shared_ptr<const BaseGameEntityVo> TemplateFor(const CD_EntityData& templates, PoolKey poolKey) {
    const auto entry = templates.entityDataMap.find(poolKey);
    // The returned pointer shares ownership, so a template outlives its map entry if need be.
    return entry == templates.entityDataMap.end() ? nullptr : entry->second;
}

std::shared_ptr<const BaseGameEntityVo> EntityDataModel::GetDataFor(PoolKey poolKey) const {
    return TemplateFor(*_config, poolKey);
}

void HqPriceConfigModel::PostConstruct() { _config = LoadConfig<CD_HqBuildingPrices>(); }

const std::vector<Price>* PricesFor(const CD_HqBuildingPrices& prices, BuildingType buildingType) {
    const auto entry = prices.hqBuildingPrices.find(buildingType);
    // Points into the config's own map, so it is valid only while the config lives. Null means no
    // entry, which differs from an empty list.
    return entry == prices.hqBuildingPrices.end() ? nullptr : &entry->second;
}

const std::vector<Price>* HqPriceConfigModel::GetAllPriceFor(BuildingType buildingType) const {
    return PricesFor(*_config, buildingType);
}

void HqUnlockConfigModel::PostConstruct() { _config = LoadConfig<CD_HqUnlockConfig>(); }

const UnlockConfig& RuleFor(const CD_HqUnlockConfig& rules, std::string_view name) {
    // Static, so that the returned reference stays valid after the call.
    static const UnlockConfig kEmptyRule;
    // A linear search: if two rules carry the same name, the first one wins.
    const auto rule = std::ranges::find(rules.unlockConfig, name, &UnlockConfig::referencedBuildingPlacementName);
    return rule == rules.unlockConfig.end() ? kEmptyRule : *rule;
}

const UnlockConfig& HqUnlockConfigModel::GetRequirements(std::string_view name) const {
    return RuleFor(*_config, name);
}

}  // namespace fb
