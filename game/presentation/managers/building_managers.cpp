/*
 * Mirrors a building model in the scene: mediators pass its signals to a view, which spawns,
 * updates or returns pooled objects. The view keeps a list of objects and a map from record id to
 * list index, and the two must change together. Both mediators do the same work for different
 * record types.
 */
#include "game/presentation/managers/building_managers.h"

#include "engine/scene/scene_object.h"
#include "game/core/records/building_vo.h"
#include "game/core/signals/model_signals.h"
#include "game/entities/base_entity_mono.h"
#include "game/presentation/managers/spawn_entity.h"

namespace fb {

template <class T>
void BaseBuildingManagerView<T>::OnBuildingsLoaded(const std::vector<std::shared_ptr<T>>& records) {
    // The list is emptied before the first object goes back to the pool, and the map is cleared
    // before the new records are added, so indices start again from 0.
    for (const auto& building : std::exchange(_buildings, {})) Pool->Return(building->Object());
    _indexMap.clear();
    for (const auto& record : records) OnBuildingAdded(record);
}

template <class T>
void BaseBuildingManagerView<T>::OnBuildingAdded(const std::shared_ptr<T>& record) {
    BaseEntityMono* building = SpawnNewBuilding(record);
    if (!building) return;
    // The size before the append is the new object's index: with three buildings listed, the
    // fourth gets 3. A record that got no object is never entered, so later updates and removals
    // of it do nothing.
    _indexMap[record->id] = _buildings.size();
    _buildings.emplace_back(building);
}

template <class T>
void BaseBuildingManagerView<T>::OnBuildingRemoved(const std::shared_ptr<T>& record) {
    const auto removed = _indexMap.extract(record->id);
    if (!removed) return;
    // The handle is copied first, because the erase moves later elements into this place.
    const Handle<BaseEntityMono> building = _buildings[removed.mapped()];
    _buildings.erase(_buildings.begin() + removed.mapped());
    // Closes the gap in the map as the erase did in the list. If index 1 of 0 to 3 goes, 2 becomes
    // 1 and 3 becomes 2, while 0 stays.
    for (auto& [id, index] : _indexMap)
        if (index > removed.mapped()) --index;
    Pool->Return(building->Object());
}

template <class T>
void BaseBuildingManagerView<T>::OnBuildingUpdated(const std::shared_ptr<T>& record) {
    if (const auto entry = _indexMap.find(record->id); entry != _indexMap.end())
        _buildings[entry->second]->OnUnitVoUpdated();
}

template <class T>
BaseEntityMono* BaseBuildingManagerView<T>::SpawnNewBuilding(const std::shared_ptr<T>& record) {
    return SpawnEntity<BaseEntityMono>(*Pool, Object(), record);
}

// The template's bodies are in this source file, so each record type used elsewhere needs its
// instantiation here to link.
template class BaseBuildingManagerView<HqBuildingVo>;
template class BaseBuildingManagerView<BuildingVo>;

void HqBuildingManagerMediator::OnRegister() {
    Listen(_modelSignals->OnHqBuildingAdded, [this](const auto& record) { view->OnBuildingAdded(record); });
    Listen(_modelSignals->OnHqBuildingRemoved, [this](const auto& record) { view->OnBuildingRemoved(record); });
    Listen(_modelSignals->OnHqBuildingsLoaded, [this](const auto& records) { view->OnBuildingsLoaded(records); });
    Listen(_modelSignals->OnHqBuildingUpdated, [this](const auto& record) { view->OnBuildingUpdated(record); });
}

void BuildingManagerMediator::OnRegister() {
    Listen(_modelSignals->OnBuildingAdded, [this](const auto& record) { view->OnBuildingAdded(record); });
    Listen(_modelSignals->OnBuildingRemoved, [this](const auto& record) { view->OnBuildingRemoved(record); });
    Listen(_modelSignals->OnBuildingsLoaded, [this](const auto& records) { view->OnBuildingsLoaded(records); });
    Listen(_modelSignals->OnBuildingUpdated, [this](const auto& record) { view->OnBuildingUpdated(record); });
}

}  // namespace fb
