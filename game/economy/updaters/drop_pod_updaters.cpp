/*
 * Turns a debug click into a drop pod: a record joins the building model, its object plays the
 * fall, and a signal announces the pod once that is over. The second command answers the signal by
 * looking the pod up in the model and keeping a handle to it.
 */
#include "game/economy/updaters/drop_pod_updaters.h"

#include "framework/update/update_provider.h"
#include "game/core/models/config_models.h"
#include "game/core/models/player_model.h"
#include "game/core/models/record_lists.h"
#include "game/core/models/runtime_building_model.h"
#include "game/core/rules/component_of.h"
#include "game/core/signals/debugger_signals.h"
#include "game/core/signals/gameplay_signals.h"
#include "game/economy/base_queries.h"
#include "game/entities/props/drop_pod_building_mono.h"

namespace fb {
namespace {

constexpr int kFirstLevelIndex = 3;
constexpr float kSecondsToLand = 2.5f;
// Added to the world position as it is, so turning the rank area does not turn the offset.
const Vec3 kOffsetFromRankArea{-4.44f, 0, 8.841f};

std::shared_ptr<BuildingVo> FindPod(const IRuntimeBuildingModel& buildings) {
    return FindRecord(buildings.AllBuildings(), &BuildingVo::buildingType, BuildingType::DROP_POD);
}

}  // namespace

void DropPodSpawnerUpdaterCommand::OnInit() {
    Listen(_debuggerSignals->OnSpawnDropPodClick, &DropPodSpawnerUpdaterCommand::OnSpawnDropPodClick);
}

void DropPodSpawnerUpdaterCommand::OnSpawnDropPodClick() {
    if (FindPod(*_runtimeBuildingModel) || _playerModel->currentLevelIndex() < kFirstLevelIndex) return;
    // The record enters the model early in Spawn, but the routine goes on until the landing is
    // announced; a request in that time is refused even if the record has gone.
    if (_spawnRoutine.IsDone()) _spawnRoutine = updateProvider->StartRoutine(this, Spawn());
}

Routine DropPodSpawnerUpdaterCommand::Spawn() {
    const auto podTemplate = _entityDataModel->GetDataFor<DropPodBuildingVo>(PoolKey::Building_DropPod_1);
    const auto record = EntityVoExt::CloneNewInstance(podTemplate, "DropPod");
    const auto rankArea = RequireBuilding(*_runtimeHqModel, BuildingType::RANK_AREA);
    const Vec3 point = rankArea->gameObjectRef->Position() + kOffsetFromRankArea;
    record->remainingTimeToDestroy = DropPodBuildingVo::kLifetime;
    record->cachedPosition = point;
    _runtimeBuildingModel->AddBuilding(record);

    // Without a component there is no fall to wait for, and the signal follows one frame later
    // instead of after 2.5 seconds more.
    if (auto* pod = ComponentOf<DropPodBuildingMono>(record)) {
        pod->PlayDropPodDropAnimationAt(point);
        co_await Seconds{kSecondsToLand};
    }
    co_await NextFrame{};
    _gameplaySignals->OnDropPodSpawned.Dispatch();
}

void DropPodLifeTimeUpdaterCommand::OnInit() {
    Listen(_gameplaySignals->OnDropPodSpawned, &DropPodLifeTimeUpdaterCommand::RememberPod);
    // A pod that is in the model before this command starts may have been announced already, so it
    // is looked up at once.
    RememberPod();
}

void DropPodLifeTimeUpdaterCommand::RememberPod() {
    if (auto* pod = ComponentOf<DropPodBuildingMono>(FindPod(*_runtimeBuildingModel))) _dropPodBuildingMono = pod;
}

}  // namespace fb
