/*
 * Counts frame time up to a duration, calling one callback per tick and the completion callbacks
 * once at the end. Whoever holds the action must call `Run` and then `Tick` each frame.
 */
#include "framework/update/scheduled_update_action.h"

#include <utility>

#include "engine/time/clock.h"

namespace fb {

ScheduledUpdateAction::ScheduledUpdateAction(Owner* owner, float remainingTime, std::function<void()> onUpdate,
                                             std::function<void()> onComplete)
    : _owner(owner), _remainingTime(remainingTime), _onUpdate(std::move(onUpdate)) {
    ScheduledUpdateAction::AddOnComplete(std::move(onComplete));
}

void ScheduledUpdateAction::AddOnComplete(std::function<void()> onComplete) {
    if (onComplete) _onComplete.push_back(std::move(onComplete));
}

void ScheduledUpdateAction::UpdateRemainingTime(float remainingTime) {
    _remainingTime = remainingTime;
    _progressTime = 0;
}

void ScheduledUpdateAction::Tick() {
    if (!_isRunning) return;
    if (!_owner.IsAlive()) return ResetAction();

    // A callback may reset this action, so it runs from a copy, and so does the grip on its owner.
    const OwnerGrip owner = _owner;
    _progressTime += Time::Delta();
    if (const auto onUpdate = _onUpdate) onUpdate();
    // With a duration of 1 and frames of 0.4, the third tick completes at 1.2. After a reset from
    // `onUpdate` this compares 0 with 0 and goes on, but the list is then empty.
    if (!HasCompleted()) return;
    // The list is taken out first, so a callback added during completion is not run, and the reset
    // below drops it.
    for (const auto& onComplete : std::exchange(_onComplete, {})) onComplete();
    ResetAction();
}

void ScheduledUpdateAction::ResetAction() {
    _isRunning = false;
    _remainingTime = 0;
    _progressTime = 0;
    _onUpdate = nullptr;
    _onComplete.clear();
    _owner = {};
}

}  // namespace fb
