#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "framework/kernel/injection.h"
#include "game/core/models/save_load.h"
#include "game/core/records/building_vo.h"

namespace fb {

struct ModelSignals;

/// The crates, pods and magnets of the level. Every change is announced through `ModelSignals`.
class IRuntimeBuildingModel : public ISaveLoad {
public:
    virtual void AddBuilding(std::shared_ptr<BuildingVo> building) = 0;
    virtual void RemoveBuilding(std::shared_ptr<BuildingVo> building) = 0;
    /// Copy the list before a loop that may add or remove buildings.
    virtual const std::vector<std::shared_ptr<BuildingVo>>& AllBuildings() const = 0;
    /// Null when there is none.
    virtual std::shared_ptr<BuildingVo> GetBuildingById(std::string_view id) const = 0;
};

/// `Clear` removes the buildings one by one, last first.
class RuntimeBuildingModel : public IRuntimeBuildingModel, public Injectable {
public:
    void AddBuilding(std::shared_ptr<BuildingVo> building) override;
    void RemoveBuilding(std::shared_ptr<BuildingVo> building) override;
    const std::vector<std::shared_ptr<BuildingVo>>& AllBuildings() const override { return _buildings; }
    std::shared_ptr<BuildingVo> GetBuildingById(std::string_view id) const override;

    bool HasSavedProgress() const override;
    void Save() override;
    void Load() override;
    void Clear() override;

private:
    Inject<ModelSignals> modelSignals{this};
    std::vector<std::shared_ptr<BuildingVo>> _buildings;
};

}  // namespace fb
