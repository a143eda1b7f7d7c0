#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "framework/views/mediator.h"
#include "framework/views/pool_views.h"

namespace fb {

class BaseEntityMono;
class BuildingVo;
class HqBuildingVo;
struct ModelSignals;

/// Shows each record of one building model as a pooled object.
template <class T>
class BaseBuildingManagerView : public MVCPoolView {
public:
    void OnBuildingsLoaded(const std::vector<std::shared_ptr<T>>& records);
    void OnBuildingAdded(const std::shared_ptr<T>& record);
    void OnBuildingRemoved(const std::shared_ptr<T>& record);
    void OnBuildingUpdated(const std::shared_ptr<T>& record);

private:
    BaseEntityMono* SpawnNewBuilding(const std::shared_ptr<T>& record);

    /// In the order of their spawning.
    std::vector<Handle<BaseEntityMono>> _buildings;
    /// From a record's id to its place in `_buildings`.
    std::unordered_map<std::string, size_t> _indexMap;
};

/// The buildings of the base.
class HqBuildingManagerView : public BaseBuildingManagerView<HqBuildingVo> {};

/// The buildings that come and go: crates, pods and magnets.
class BuildingManagerView : public BaseBuildingManagerView<BuildingVo> {};

/// Keeps the base's manager in step with its model.
class HqBuildingManagerMediator : public Mediator<HqBuildingManagerView> {
    Inject<ModelSignals> _modelSignals{this};

    void OnRegister() override;
};

/// Keeps the other buildings' manager in step with its model.
class BuildingManagerMediator : public Mediator<BuildingManagerView> {
    Inject<ModelSignals> _modelSignals{this};

    void OnRegister() override;
};

}  // namespace fb
