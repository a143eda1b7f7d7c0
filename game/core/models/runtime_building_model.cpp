/*
 * Keeps the level's building records in one list, tells listeners of changes through
 * `modelSignals` and stores the list under a single key. The list is changed before each signal,
 * so listeners already see the new state.
 */
#include "game/core/models/runtime_building_model.h"

#include <ranges>

#include "game/core/models/record_lists.h"
#include "game/core/signals/model_signals.h"

namespace fb {
namespace {

constexpr std::string_view kKey = "runtime_building_model";

}  // namespace

void RuntimeBuildingModel::AddBuilding(std::shared_ptr<BuildingVo> building) {
    _buildings.push_back(Required(building));
    modelSignals->OnBuildingAdded.Dispatch(building);
}

// Matches by id, and the signal goes out even when no record had it.
void RuntimeBuildingModel::RemoveBuilding(std::shared_ptr<BuildingVo> building) {
    EraseRecord(_buildings, building);
    modelSignals->OnBuildingRemoved.Dispatch(building);
}

std::shared_ptr<BuildingVo> RuntimeBuildingModel::GetBuildingById(std::string_view id) const {
    return FindRecord(_buildings, &BuildingVo::id, id);
}

bool RuntimeBuildingModel::HasSavedProgress() const { return SaveStore::KeyExists(kKey); }

void RuntimeBuildingModel::Save() { SaveRecordsWithPoses(kKey, _buildings); }

void RuntimeBuildingModel::Load() {
    // Without a save the current list stays and nothing is dispatched.
    if (!HasSavedProgress()) return;
    _buildings = LoadRecords<BuildingVo>(kKey);
    // A save of another balance may hold a longer wait than today's.
    for (const auto& building : _buildings) building->CapWaits();
    modelSignals->OnBuildingsLoaded.Dispatch(_buildings);
}

void RuntimeBuildingModel::Clear() {
    // Each removal erases from `_buildings`, so the loop needs a copy to walk.
    const Records<BuildingVo> snapshot = _buildings;
    for (const auto& building : snapshot | std::views::reverse) RemoveBuilding(building);
    _buildings.clear();
    SaveStore::DeleteKey(kKey);
}

}  // namespace fb
