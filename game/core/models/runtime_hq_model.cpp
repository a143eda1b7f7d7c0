#include "game/core/models/runtime_hq_model.h"

#include "game/core/config/campaign_config.h"
#include "game/core/config/load_config.h"
#include "game/core/models/record_lists.h"
#include "game/core/models/saved_balance.h"
#include "game/core/signals/model_signals.h"

namespace fb {
namespace {

constexpr std::string_view kKey = "runtime_hq_model";
constexpr std::string_view kOffsetsKey = "defaultHqBuildingsOffsetFromOrigin";

}  // namespace

void RuntimeHqModel::PostConstruct() { _config = LoadConfig<CD_PlayerHqConfig>(); }

void RuntimeHqModel::AddBuilding(std::shared_ptr<HqBuildingVo> building) {
    _buildings.push_back(Required(building));
    modelSignals->OnHqBuildingAdded.Dispatch(building);
}

void RuntimeHqModel::RemoveBuilding(std::shared_ptr<HqBuildingVo> building) {
    EraseRecord(_buildings, building);
    modelSignals->OnHqBuildingRemoved.Dispatch(building);
}

const std::vector<BuildingPlacement>& RuntimeHqModel::GetConfig() const {
    return _config->headquartersConfigVo.buildingPlacements;
}

std::map<std::string, Vec3> RuntimeHqModel::defaultHqBuildingsOffsetFromOrigin() const {
    // The key is never deleted, so no rebuild could repair it: what it lacks comes from the configuration.
    auto offsets = SaveStore::Load(kOffsetsKey, std::map<std::string, Vec3>());
    for (const BuildingPlacement& placement : GetConfig())
        offsets.emplace(placement.placementName, placement.localPosition);
    return offsets;
}

std::shared_ptr<HqBuildingVo> RuntimeHqModel::GetBuildingById(std::string_view id) const {
    return FindRecord(_buildings, &HqBuildingVo::id, id);
}

std::shared_ptr<HqBuildingVo> RuntimeHqModel::GetBuildingByType(BuildingType buildingType) const {
    return FindRecord(_buildings, &HqBuildingVo::buildingType, buildingType);
}

bool RuntimeHqModel::HasSavedProgress() const { return SaveStore::KeyExists(kKey); }

void RuntimeHqModel::Save() {
    if (!SaveStore::KeyExists(kOffsetsKey)) {
        std::map<std::string, Vec3> offsets;
        for (const auto& building : _buildings) offsets[building->name] = building->cachedPosition;
        SaveStore::Save(kOffsetsKey, offsets);
    }
    SaveStore::Save(kKey, _buildings);
}

// Every save writes the places with the first base and keeps them, so a base saved without them has lost them, which
// the table of what a save holds reports (saved_keys.h). Its buildings may stand in a later section by now: their
// places come from the configuration, as at the first save.
void RuntimeHqModel::ReplaceLostOffsets() {
    if (!HasSavedProgress() || SaveStore::KeyExists(kOffsetsKey)) return;
    SaveStore::Save(kOffsetsKey, defaultHqBuildingsOffsetFromOrigin());
}

void RuntimeHqModel::Load() {
    if (!HasSavedProgress()) return;
    ReplaceLostOffsets();
    _buildings = LoadRecords<HqBuildingVo>(kKey);
    for (const auto& building : _buildings) Rebalance(*building);
    modelSignals->OnHqBuildingsLoaded.Dispatch(_buildings);
}

void RuntimeHqModel::Clear() {
    _buildings.clear();
    SaveStore::DeleteKey(kKey);
}

}  // namespace fb
