#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "engine/core/event.h"
#include "engine/time/routine.h"
#include "framework/update/scheduled_update_action.h"

namespace fb {

/// Gives commands and models what a component has: per-frame callbacks and a place to run routines. Each context has
/// its own, and everything on it ends with the context's root object.
///
/// The callbacks follow the rules of `Event`: one that is removed during a pass still runs in it, and none keeps its
/// owner alive, so a command that adds one also retains itself.
class IUpdateProvider {
public:
    virtual ~IUpdateProvider() = default;

    /// The three lists, for `Listen(updateProvider->Updates(), &MyCommand::Update)`.
    virtual Event<>& Updates() = 0;
    virtual Event<>& FixedUpdates() = 0;
    virtual Event<>& LateUpdates() = 0;

    template <class T, class Callback>
    void AddUpdate(T* owner, Callback callback) {
        Updates().Add(owner, std::move(callback));
    }
    template <class Method>
    void RemoveUpdate(Owner* owner, Method method) {
        Updates().Remove(owner, method);
    }
    template <class T, class Callback>
    void AddFixedUpdate(T* owner, Callback callback) {
        FixedUpdates().Add(owner, std::move(callback));
    }
    template <class Method>
    void RemoveFixedUpdate(Owner* owner, Method method) {
        FixedUpdates().Remove(owner, method);
    }
    template <class T, class Callback>
    void AddLateUpdate(T* owner, Callback callback) {
        LateUpdates().Add(owner, std::move(callback));
    }
    template <class Method>
    void RemoveLateUpdate(Owner* owner, Method method) {
        LateUpdates().Remove(owner, method);
    }

    /// Runs the routine's first step now. The routine keeps a command that owns it alive.
    virtual RoutineHandle StartRoutine(Owner* owner, Routine routine) = 0;
    virtual void StopRoutine(const RoutineHandle& routine) = 0;
    virtual void StopAllRoutines() = 0;

    /// Starts a countdown, whose first tick comes in the next update pass.
    virtual std::shared_ptr<IScheduledUpdateAction> AddUpdateScheduledAction(Owner* owner, float remainingTime,
                                                                             std::function<void()> onUpdate,
                                                                             std::function<void()> onComplete) = 0;
    /// Ends a countdown without its completion. Null is ignored.
    virtual void RemoveUpdateScheduledAction(const std::shared_ptr<IScheduledUpdateAction>& action) = 0;
};

}  // namespace fb
