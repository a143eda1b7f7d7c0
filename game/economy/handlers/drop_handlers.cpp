/*
 * Turns the player's presence at a crate or a pod into an opened crate or a call for a reward.
 * Area events note what he is at, and OnUpdate waits until the remaining conditions hold. The
 * crate handler keeps a list, since he can be in several crates' areas at once, while the pod
 * handler follows one pod and adds up the time on its button.
 */
#include "game/economy/handlers/drop_handlers.h"

#include "engine/time/clock.h"
#include "game/core/records/building_vo.h"
#include "game/core/signals/gameplay_signals.h"
#include "game/entities/props/drop_box_building_mono.h"
#include "game/entities/props/drop_pod_building_mono.h"
#include "game/entities/units/base_unit_mono.h"

namespace fb {

void HandleDropBoxInteractableCommand::OnInteractableEnter(IInteractable* area) {
    BaseOnPlayerInteractableCommand::OnInteractableEnter(area);
    if (auto* box = AreaOwner<DropBoxBuildingMono>(area, InteractableType::DROP_BOX)) {
        // A repeated entry moves the crate to the end of the list; it is never listed twice.
        std::erase(_currentDropBoxes, box);
        _currentDropBoxes.emplace_back(box);
    }
}

void HandleDropBoxInteractableCommand::OnInteractableExit(IInteractable* area) {
    BaseOnPlayerInteractableCommand::OnInteractableExit(area);
    // For an area of another type AreaOwner gives null, so no crate that is still there is
    // removed.
    std::erase(_currentDropBoxes, AreaOwner<DropBoxBuildingMono>(area, InteractableType::DROP_BOX));
}

void HandleDropBoxInteractableCommand::OnUpdate() {
    // Walks a copy, because the loop erases from the list itself.
    for (DropBoxBuildingMono* box : std::vector(_currentDropBoxes)) {
        if (!CanOpen(box)) continue;
        // Taken off the list before the animation starts, so the next update cannot start it
        // again.
        std::erase(_currentDropBoxes, box);
        box->PlayOpenAnimation();
    }
}

bool HandleDropBoxInteractableCommand::CanOpen(const DropBoxBuildingMono* box) const {
    constexpr float kReach = 5;

    if (!box || !box->Object()->IsActiveInHierarchy()) return false;
    const DropBoxBuildingVo& record = *box->GetDropBoxBuildingVo();
    // Being in the area is not enough. A crate that has not finished dropping, or is 5 or more
    // away, stays listed and is tested again on the next update.
    return record.hasDropped && box->HasDropBoxAnimationCompleted() && !record.hasOpened &&
           Distance(playerUnit->Object()->Position(), box->Object()->Position()) < kReach;
}

void HandleDropPodInteractableCommand::OnInteractableEnter(IInteractable* area) {
    if (auto* pod = AreaOwner<DropPodBuildingMono>(area, InteractableType::DROP_POD_INTERACTABLE)) {
        pod->GetDropPodBuildingVo()->isPlayerPresent = true;
        Follow(pod);
    }
}

void HandleDropPodInteractableCommand::OnInteractableExit(IInteractable* area) {
    if (auto* pod = AreaOwner<DropPodBuildingMono>(area, InteractableType::DROP_POD_INTERACTABLE)) {
        pod->GetDropPodBuildingVo()->isPlayerPresent = false;
        Follow(nullptr);
    }
}

void HandleDropPodInteractableCommand::OnUpdate() {
    constexpr float kSecondsToPress = 0.5f;

    // Stepping off the button or moving only pauses the timer: 0.3 seconds, a break inside the
    // area and another 0.3 seconds are enough.
    if (!_dropPodBuildingMono || !_dropPodBuildingMono->IsPlayerPressingButton() || !CanPlayerInteract()) return;
    _pressTimer += Time::Delta();
    if (_pressTimer < kSecondsToPress) return;
    // Letting go of the pod first limits an entry to one reward; the timer starts again only after
    // a new entry.
    Follow(nullptr);
    _gameplaySignals->RewardedDropPod.Dispatch();
}

void HandleDropPodInteractableCommand::Follow(DropPodBuildingMono* pod) {
    _dropPodBuildingMono = pod;
    _pressTimer = 0;
}

}  // namespace fb
