#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "framework/kernel/injection.h"
#include "framework/update/update_provider.h"

namespace fb {

/// The one component per context through which the engine's frame reaches the update provider.
class UpdateProviderEventHandler : public Component {
public:
    Event<> onUpdate;
    Event<> onLateUpdate;
    Event<> onFixedUpdate;

private:
    void OnPhysicsStep() override { onFixedUpdate(); }
    void OnUpdate() override { onUpdate(); }
    void OnLateUpdate() override { onLateUpdate(); }
};

/// Runs a context's callbacks and routines on an updater object under the context's root. Once that object is gone it
/// still takes calls, and nothing comes of them.
class UpdateProvider : public IUpdateProvider, public Owner, public Injectable {
public:
    Event<>& Updates() override { return _handler ? _handler->onUpdate : _neverRaised; }
    Event<>& FixedUpdates() override { return _handler ? _handler->onFixedUpdate : _neverRaised; }
    Event<>& LateUpdates() override { return _handler ? _handler->onLateUpdate : _neverRaised; }

    RoutineHandle StartRoutine(Owner* owner, Routine routine) override;
    void StopRoutine(const RoutineHandle& routine) override { routine.Stop(); }
    void StopAllRoutines() override;

    std::shared_ptr<IScheduledUpdateAction> AddUpdateScheduledAction(Owner* owner, float remainingTime,
                                                                     std::function<void()> onUpdate,
                                                                     std::function<void()> onComplete) override;
    void RemoveUpdateScheduledAction(const std::shared_ptr<IScheduledUpdateAction>& action) override;

private:
    struct Countdown {
        std::shared_ptr<IScheduledUpdateAction> action;
        Connection tick;
    };

    void PostConstruct() override;
    void Deconstruct() override;

    ContextView _contextView{this};
    Handle<UpdateProviderEventHandler> _handler;
    Event<> _neverRaised;
    std::vector<Countdown> _countdowns;
};

}  // namespace fb
