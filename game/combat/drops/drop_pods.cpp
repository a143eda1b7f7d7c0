/*
 * Opens the level's drop pod, puts the player where its content stood, and clears opened pods
 * away. The hand-over sets hasUnlockedMechForThisLevel, which the updater at the mech's line
 * checks before it lets him board, so no mount is created here. Commands that wait for a tween
 * retain themselves before it starts and release themselves in its callback.
 */
#include "game/combat/drops/drop_pods.h"

#include "engine/time/tween.h"
#include "game/combat/mounts/riding.h"
#include "game/core/models/record_lists.h"
#include "game/core/models/runtime_building_model.h"
#include "game/core/models/runtime_level_data_model.h"
#include "game/core/models/runtime_unit_model.h"
#include "game/core/signals/gameplay_signals.h"
#include "game/entities/props/drop_pod_building_mono.h"

namespace fb {
namespace {

std::shared_ptr<BuildingVo> FindPod(const IRuntimeBuildingModel& buildings) {
    return FindRecord(buildings.AllBuildings(), &BuildingVo::buildingType, BuildingType::DROP_POD);
}

}  // namespace

void RewardedDropPodCommand::Execute() {
    constexpr float kRealSecondsToOpen = 1.5f;
    const auto record = FindPod(*_runtimeBuildingModel);
    const Handle<DropPodBuildingMono> pod = record ? record->gameObjectRef->Get<DropPodBuildingMono>() : nullptr;
    // With no pod, or one already opened, the command ends before control is taken from the
    // player, so there is nothing to give back.
    if (!pod || pod->GetDropPodBuildingVo()->hasOpened) return;

    Retain();
    _gameplaySignals->SetAllowPlayerControl.Dispatch(false);
    pod->OpenDropPod();
    const Tween opening = tween::Delay(this, kRealSecondsToOpen, [this, pod] {
        if (!_context.Get()) return;
        HandOver(*pod);
        Release();
    });
    // The wait runs on real time, so slowed game time cannot stretch the period in which the
    // player has no control.
    opening.Unscaled();
}

void RewardedDropPodCommand::HandOver(DropPodBuildingMono& pod) {
    // A horse would carry him straight back, and keep him out of the mech.
    commandBinder->RunCommand<DetachPlayerCurrentMountCommand>();
    Required(_runtimeUnitModel->GetPlayer())->gameObjectRef->SetPosition(pod.DropPodContentPos());
    _runtimeLevelDataModel->runtimeLevelDataVo()->hasUnlockedMechForThisLevel = true;
    pod.SetDropPodContentVisible(false);
    _gameplaySignals->SetAllowPlayerControl.Dispatch(true);
    _gameplaySignals->OnRewardedDropPodComplete.Dispatch();
}

void ClearDropPodCommand::Execute() {
    constexpr float kSecondsToLinger = 1;
    constexpr float kSecondsToShrink = 0.5f;
    const auto pod = FindPod(*_runtimeBuildingModel);
    if (!pod) return;

    Retain();
    tween::Scale(this, pod->gameObjectRef, kZero, kSecondsToShrink).After(kSecondsToLinger).OnEnd([this, pod] {
        // The scale is restored ahead of the context check, so the object gets its size back even
        // when the rest of the callback is skipped.
        pod->gameObjectRef->SetLocalScale(kOne);
        if (!_context.Get()) return;
        _runtimeBuildingModel->RemoveBuilding(pod);
        Release();
    });
}

void ClearUnnecessaryCommand::Execute() {
    // The list is held by value, not by reference, because the loop removes buildings from the
    // model as it goes.
    const auto buildings = _runtimeBuildingModel->AllBuildings();
    for (const auto& building : buildings) {
        const auto* pod = dynamic_cast<const DropPodBuildingVo*>(building.get());
        if (pod && pod->hasOpened) _runtimeBuildingModel->RemoveBuilding(building);
    }
}

}  // namespace fb
