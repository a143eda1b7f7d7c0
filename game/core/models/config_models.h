#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "framework/kernel/injection.h"
#include "game/core/enums/building_enums.h"
#include "game/core/records/entity_vo.h"
#include "game/core/records/headquarters_config_vo.h"
#include "game/core/records/level_vo.h"

// The read-only models of levels, entity templates, prices and unlock rules. What they hand out lives as long as they
// do.

namespace fb {

struct CD_EntityData;
struct CD_HqBuildingPrices;
struct CD_HqUnlockConfig;
struct CD_LevelConfigData;

/// The campaign's levels. An override of -1 means none.
class ILevelConfigDataModel {
public:
    virtual ~ILevelConfigDataModel() = default;

    virtual PoolKey GetPlayerPoolKey() const = 0;
    /// Past the end the last level repeats. With a level override every index gives that level.
    virtual const LevelVo& GetLevelCycled(int levelIndex) const = 0;
    virtual int GetOverrideStartSectionIndex() const = 0;
    virtual int GetOverrideLevelIndex() const = 0;
    virtual int GetOverrideStartRankIndex() const = 0;
};

/// The template of that key, or null. The models below hand out the same.
std::shared_ptr<const BaseGameEntityVo> TemplateFor(const CD_EntityData& templates, PoolKey poolKey);
/// The prices of that building's levels, or null for one that is not paid.
const std::vector<Price>* PricesFor(const CD_HqBuildingPrices& prices, BuildingType buildingType);
/// The unlock rule of the building of that placement name, or one that holds nothing back.
const UnlockConfig& RuleFor(const CD_HqUnlockConfig& rules, std::string_view name);

/// The templates of units and buildings. Copy one with `EntityVoExt::CloneNewInstance`.
class IEntityDataModel {
public:
    virtual ~IEntityDataModel() = default;

    /// Null for a key without a template.
    virtual std::shared_ptr<const BaseGameEntityVo> GetDataFor(PoolKey poolKey) const = 0;
    /// Also null when the template is no `T`.
    template <class T>
    std::shared_ptr<const T> GetDataFor(PoolKey poolKey) const {
        return std::dynamic_pointer_cast<const T>(GetDataFor(poolKey));
    }
};

/// What the buildings' levels cost.
class IHqPriceConfigModel {
public:
    virtual ~IHqPriceConfigModel() = default;

    /// Entry L buys level L. Null for a type without prices.
    virtual const std::vector<Price>* GetAllPriceFor(BuildingType buildingType) const = 0;
};

/// The unlock rules of the base.
class IHqUnlockConfigModel {
public:
    virtual ~IHqUnlockConfigModel() = default;

    /// The empty rule for a building that has none.
    virtual const UnlockConfig& GetRequirements(std::string_view name) const = 0;
};

/// Answers from `CD_LevelConfigData`.
class LevelConfigDataModel : public ILevelConfigDataModel, public Injectable {
public:
    PoolKey GetPlayerPoolKey() const override;
    const LevelVo& GetLevelCycled(int levelIndex) const override;
    int GetOverrideStartSectionIndex() const override;
    int GetOverrideLevelIndex() const override;
    int GetOverrideStartRankIndex() const override;

private:
    void PostConstruct() override;

    std::shared_ptr<const CD_LevelConfigData> _config;
};

/// Answers from `CD_EntityData`.
class EntityDataModel : public IEntityDataModel, public Injectable {
public:
    using IEntityDataModel::GetDataFor;
    std::shared_ptr<const BaseGameEntityVo> GetDataFor(PoolKey poolKey) const override;

private:
    void PostConstruct() override;

    std::shared_ptr<const CD_EntityData> _config;
};

/// Answers from `CD_HqBuildingPrices`.
class HqPriceConfigModel : public IHqPriceConfigModel, public Injectable {
public:
    const std::vector<Price>* GetAllPriceFor(BuildingType buildingType) const override;

private:
    void PostConstruct() override;

    std::shared_ptr<const CD_HqBuildingPrices> _config;
};

/// Answers from `CD_HqUnlockConfig`.
class HqUnlockConfigModel : public IHqUnlockConfigModel, public Injectable {
public:
    const UnlockConfig& GetRequirements(std::string_view name) const override;

private:
    void PostConstruct() override;

    std::shared_ptr<const CD_HqUnlockConfig> _config;
};

}  // namespace fb
