/*
 * Runs coroutines in steps: starting one runs it to its first wait, and each later `Run` of the
 * scheduler resumes those whose wait is over. A `co_await` reaches the `RunningRoutine` through
 * the promise, and either notes what to wait for or stacks an inner routine. Stopping only marks a
 * routine as over; its coroutine frames live on until the end-of-frame sweep or `DropAll`.
 */
#include "engine/time/routine.h"

#include "engine/core/log.h"
#include "engine/core/type_name.h"
#include "engine/time/clock.h"

namespace fb {

/// A started routine: the coroutines that it is nested in, and what the innermost waits for.
struct RunningRoutine {
    struct Wait {
        RoutinePhase phase = RoutinePhase::Update;
        int64_t firstFrame = 0;
        float seconds = 0;
        bool countsRealTime = false;
        std::function<bool()> condition;
    };

    RunningRoutine(RoutineHost* host, Owner* owner) : owner(owner), host(host), era(host->_routineEra) {}
    // Innermost first, since an inner routine may refer to locals of the one that awaits it.
    ~RunningRoutine() {
        while (!stack.empty()) stack.pop_back();
    }

    // `StopAllRoutines` raises the host's era from, say, 0 to 1, which ends the routines that
    // noted 0 and spares later ones.
    bool IsOver() const { return isStopped || !owner.IsAlive() || !host || host->_routineEra != era; }

    void Enter(Routine&& routine) {
        routine._frame.promise()._running = this;
        stack.push_back(std::move(routine));
    }

    /// Runs to the next wait, into inner routines and back out of those that end.
    void Resume() {
        isWaiting = false;
        while (!isWaiting && !IsOver()) {
            // Copied out because the routine may stack an inner one while it runs, which can move
            // the vector's elements.
            const Routine::Frame frame = stack.back()._frame;
            frame.resume();
            if (frame.done()) stack.pop_back();
            if (stack.empty()) isStopped = true;
        }
    }

    Routine::promise_type::Pause Pause(Wait next) {
        wait = std::move(next);
        isWaiting = true;
        return {};
    }

    bool IsDue(RoutinePhase phase) {
        constexpr float kRoundingSlack = 1e-4f;
        if (wait.phase != phase || Time::Frame() < wait.firstFrame) return false;
        // A wait of 0.5 seconds begun in frame 10 loses its first delta in frame 11.
        wait.seconds -= wait.countsRealTime ? Time::RealDelta() : Time::Delta();
        return wait.seconds <= kRoundingSlack && (!wait.condition || wait.condition());
    }

    OwnerGrip owner;
    Handle<RoutineHost> host;
    uint32_t era;
    std::vector<Routine> stack;
    Wait wait;
    bool isWaiting = false;
    bool isStopped = false;
};

using Promise = Routine::promise_type;

void Promise::unhandled_exception() {
    // Without this, `Resume` would pop the failed routine and carry on with the one that awaited
    // it.
    _running->isStopped = true;
    Guarded([] { throw; });
}

Promise::Pause Promise::await_transform(NextFrame) { return await_transform(Seconds{0}); }

// With `firstFrame` left at 0 this can come due within the same frame, at the next run of its
// phase.
Promise::Pause Promise::await_transform(NextPhysicsStep) {
    return _running->Pause({.phase = RoutinePhase::PhysicsStep});
}

Promise::Pause Promise::await_transform(EndOfFrame) { return _running->Pause({.phase = RoutinePhase::EndOfFrame}); }

Promise::Pause Promise::await_transform(Seconds wait) {
    return _running->Pause({.firstFrame = Time::Frame() + 1, .seconds = wait.seconds});
}

Promise::Pause Promise::await_transform(RealSeconds wait) {
    return _running->Pause({.firstFrame = Time::Frame() + 1, .seconds = wait.seconds, .countsRealTime = true});
}

Promise::Pause Promise::await_transform(const Until& wait) {
    if (wait.condition()) return {.isOver = true};
    return _running->Pause({.firstFrame = Time::Frame() + 1, .condition = wait.condition});
}

// `isWaiting` stays false, so the loop in `Resume` goes straight on with the inner routine in the
// same call.
Promise::Pause Promise::await_transform(Routine&& inner) {
    _running->Enter(std::move(inner));
    return {};
}

bool RoutineHandle::IsDone() const {
    const auto routine = _routine.lock();
    return !routine || routine->IsOver();
}

void RoutineHandle::Stop() const {
    if (const auto routine = _routine.lock()) routine->isStopped = true;
}

RoutineHandle RoutineHost::StartRoutine(Owner* owner, Routine routine) {
    if (!CanRunRoutines()) {
        Log::Warning("An inactive {} cannot start a routine", TypeName(typeid(*this)));
        return {};
    }
    const auto running = std::make_shared<RunningRoutine>(this, owner);
    RoutineScheduler::Get()._routines.push_back(running);
    running->Enter(std::move(routine));
    running->Resume();
    return RoutineHandle(running);
}

RoutineScheduler::RoutineScheduler() = default;

RoutineScheduler::~RoutineScheduler() = default;

void RoutineScheduler::Run(RoutinePhase phase) {
    // The count is fixed beforehand: routines started meanwhile have just run their first step and
    // wait for the next run.
    for (size_t i = 0, count = _routines.size(); i < count; ++i) {
        RunningRoutine& routine = *_routines[i];
        try {
            if (!routine.IsOver() && routine.IsDue(phase)) routine.Resume();
        } catch (const std::exception& exception) {
            routine.isStopped = true;
            LogException(exception);
        }
    }
    // Ended routines stay in the exchanged list until the loop below is through, so whatever their
    // destructors start lines up behind the survivors.
    if (phase != RoutinePhase::EndOfFrame) return;

    // Dropping a routine runs destructors, which may start others.
    for (auto& routine : std::exchange(_routines, {}))
        if (!routine->IsOver()) _routines.push_back(std::move(routine));
}

void RoutineScheduler::DropAll() { std::exchange(_routines, {}); }

}  // namespace fb
