#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/kernel/injection.h"
#include "game/core/models/save_load.h"
#include "game/core/records/building_vo.h"
#include "game/core/records/headquarters_config_vo.h"

namespace fb {

struct CD_PlayerHqConfig;
struct ModelSignals;

/// The buildings of the base. Adding, removing and loading are announced through `ModelSignals`; `Clear` is not.
class IRuntimeHqModel : public ISaveLoad {
public:
    virtual void AddBuilding(std::shared_ptr<HqBuildingVo> building) = 0;
    virtual void RemoveBuilding(std::shared_ptr<HqBuildingVo> building) = 0;
    /// The list itself, in the order of `GetConfig`: a reset replaces its entries.
    virtual std::vector<std::shared_ptr<HqBuildingVo>>& AllHqBuildings() = 0;
    virtual const std::vector<BuildingPlacement>& GetConfig() const = 0;
    /// Each building's position, by name, at the very first `Save`: its place relative to a section's start.
    virtual std::map<std::string, Vec3> defaultHqBuildingsOffsetFromOrigin() const = 0;

    /// These answer the first match, or null.
    virtual std::shared_ptr<HqBuildingVo> GetBuildingById(std::string_view id) const = 0;
    virtual std::shared_ptr<HqBuildingVo> GetBuildingByType(BuildingType buildingType) const = 0;
    /// Also null when that building's record is no `T`.
    template <class T>
    std::shared_ptr<T> GetBuildingByType(BuildingType buildingType) const {
        return std::dynamic_pointer_cast<T>(GetBuildingByType(buildingType));
    }
};

/// Saves the records as they are: their poses come from the section, not from the scene.
class RuntimeHqModel : public IRuntimeHqModel, public Injectable {
public:
    void AddBuilding(std::shared_ptr<HqBuildingVo> building) override;
    void RemoveBuilding(std::shared_ptr<HqBuildingVo> building) override;
    std::vector<std::shared_ptr<HqBuildingVo>>& AllHqBuildings() override { return _buildings; }
    const std::vector<BuildingPlacement>& GetConfig() const override;
    std::map<std::string, Vec3> defaultHqBuildingsOffsetFromOrigin() const override;
    std::shared_ptr<HqBuildingVo> GetBuildingById(std::string_view id) const override;
    using IRuntimeHqModel::GetBuildingByType;
    std::shared_ptr<HqBuildingVo> GetBuildingByType(BuildingType buildingType) const override;

    bool HasSavedProgress() const override;
    void Save() override;
    void Load() override;
    void Clear() override;

private:
    void PostConstruct() override;
    void ReplaceLostOffsets();

    Inject<ModelSignals> modelSignals{this};
    std::vector<std::shared_ptr<HqBuildingVo>> _buildings;
    std::shared_ptr<const CD_PlayerHqConfig> _config;
};

}  // namespace fb
