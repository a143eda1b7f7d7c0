#include "game/core/models/config_models.h"

#include "game/core/config/campaign_config.h"
#include "game/core/config/load_config.h"

namespace fb {

void LevelConfigDataModel::PostConstruct() { _config = LoadConfig<CD_LevelConfigData>(); }

PoolKey LevelConfigDataModel::GetPlayerPoolKey() const { return _config->playerPoolKey; }

const LevelVo& LevelConfigDataModel::GetLevelCycled(int levelIndex) const {
    return _config->GetLevelCycled(levelIndex);
}

int LevelConfigDataModel::GetOverrideStartSectionIndex() const { return _config->startLevelSectionIndex; }

int LevelConfigDataModel::GetOverrideLevelIndex() const { return _config->startLevelIndex; }

int LevelConfigDataModel::GetOverrideStartRankIndex() const { return _config->startRankIndex; }

void EntityDataModel::PostConstruct() { _config = LoadConfig<CD_EntityData>(); }

std::shared_ptr<const BaseGameEntityVo> EntityDataModel::GetDataFor(PoolKey poolKey) const {
    const auto entry = _config->entityDataMap.find(poolKey);
    return entry == _config->entityDataMap.end() ? nullptr : entry->second;
}

void HqPriceConfigModel::PostConstruct() { _config = LoadConfig<CD_HqBuildingPrices>(); }

const std::vector<Price>* HqPriceConfigModel::GetAllPriceFor(BuildingType buildingType) const {
    const auto entry = _config->hqBuildingPrices.find(buildingType);
    return entry == _config->hqBuildingPrices.end() ? nullptr : &entry->second;
}

void HqUnlockConfigModel::PostConstruct() { _config = LoadConfig<CD_HqUnlockConfig>(); }

const UnlockConfig& HqUnlockConfigModel::GetRequirements(std::string_view name) const {
    static const UnlockConfig kEmptyRule;
    const auto rule = std::ranges::find(_config->unlockConfig, name, &UnlockConfig::referencedBuildingPlacementName);
    return rule == _config->unlockConfig.end() ? kEmptyRule : *rule;
}

}  // namespace fb
