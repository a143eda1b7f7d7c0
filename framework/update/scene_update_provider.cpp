/*
 * Gives a context its frame events, routines and countdowns by way of a component on an object
 * created in `PostConstruct`. Each countdown has its own listener on the update event, which ticks
 * the action and takes it off the list once it stops. `_handler` is tested before use, because the
 * object can go before this provider does.
 */
#include "framework/update/scene_update_provider.h"

#include "engine/scene/scene_object.h"

namespace fb {

void UpdateProvider::PostConstruct() {
    SceneObject* updater = SceneObject::Create("Updater[" + _contextView->Name() + "]", _contextView);
    _handler = updater->Add<UpdateProviderEventHandler>();
}

void UpdateProvider::Deconstruct() {
    // The list is emptied before the resets, so a call that comes back here meanwhile cannot
    // change the vector being walked.
    for (const Countdown& countdown : std::exchange(_countdowns, {})) countdown.action->ResetAction();
    if (_handler) _handler->Object()->Destroy();
    _handler = nullptr;
}

RoutineHandle UpdateProvider::StartRoutine(Owner* owner, Routine routine) {
    return _handler ? _handler->StartRoutine(owner, std::move(routine)) : RoutineHandle();
}

void UpdateProvider::StopAllRoutines() {
    if (_handler) _handler->StopAllRoutines();
}

std::shared_ptr<IScheduledUpdateAction> UpdateProvider::AddUpdateScheduledAction(Owner* owner, float remainingTime,
                                                                                 std::function<void()> onUpdate,
                                                                                 std::function<void()> onComplete) {
    const auto action =
        std::make_shared<ScheduledUpdateAction>(owner, remainingTime, std::move(onUpdate), std::move(onComplete));
    // Without a handler no tick would ever come, so the caller gets an action that is already
    // stopped, not null.
    if (!_handler) {
        action->ResetAction();
        return action;
    }
    action->Run();
    _countdowns.push_back({action, Updates().Connect(this, [this, action] {
                               // A tick can end the action by completion, by the loss of its owner
                               // or by a reset from a callback, and `IsRunning` covers all three.
                               action->Tick();
                               if (!action->IsRunning()) RemoveUpdateScheduledAction(action);
                           })});
    return action;
}

void UpdateProvider::RemoveUpdateScheduledAction(const std::shared_ptr<IScheduledUpdateAction>& action) {
    if (!action) return;
    std::erase_if(_countdowns, [&](const Countdown& countdown) { return countdown.action == action; });
    action->ResetAction();
}

}  // namespace fb
