#pragma once

#include <concepts>
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/lifetime.h"
#include "engine/core/service.h"

// A timed sequence reads top to bottom:
//
//     Routine Mine::Explode(float fuse) {
//         co_await Seconds{fuse};
//         _blast->Play();
//         co_await Sink();  // another routine
//         Object()->SetActive(false);
//     }
//     ...
//     StartRoutine(Explode(0.5f));
//
// A routine is a method or a function, never a lambda with captures, and takes its parameters by value.
// It can await the waits below, another `Routine`, and anything with `bool IsDone() const`: a tween, a load, a handle.

namespace fb {

struct NextFrame {};
struct NextPhysicsStep {};
struct EndOfFrame {};
/// Game time. Even 0 waits for the next frame.
struct Seconds {
    float seconds;
};
struct RealSeconds {
    float seconds;
};
/// Goes on at once when the condition already holds, and asks once a frame otherwise.
struct Until {
    template <std::predicate Condition>
    explicit Until(Condition condition) : condition(std::move(condition)) {}

    std::function<bool()> condition;
};

enum class RoutinePhase { PhysicsStep, Update, EndOfFrame };

struct RunningRoutine;

/// A coroutine that has not been started yet.
class [[nodiscard]] Routine {
public:
    class promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : _frame(std::exchange(other._frame, nullptr)) {}
    ~Routine() {
        if (_frame) _frame.destroy();
    }

private:
    friend struct RunningRoutine;

    explicit Routine(Frame frame) : _frame(frame) {}

    Frame _frame;
};

class Routine::promise_type {
public:
    struct Pause : std::suspend_always {
        bool isOver = false;
        bool await_ready() const noexcept { return isOver; }
    };

    Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();

    Pause await_transform(NextFrame);
    Pause await_transform(NextPhysicsStep);
    Pause await_transform(EndOfFrame);
    Pause await_transform(Seconds wait);
    Pause await_transform(RealSeconds wait);
    Pause await_transform(const Until& wait);
    Pause await_transform(Routine&& inner);

    template <class Work>
    requires requires(const Work& work) {
        { work.IsDone() } -> std::same_as<bool>;
    }
    Pause await_transform(const Work& work) {
        return await_transform(Until([work] { return work.IsDone(); }));
    }

private:
    friend struct RunningRoutine;

    RunningRoutine* _running = nullptr;
};

/// Refers to a started routine. An empty handle counts as done.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RunningRoutine> routine) : _routine(std::move(routine)) {}

    bool IsDone() const;
    /// A routine that stops itself runs on to its next wait.
    void Stop() const;

private:
    std::weak_ptr<RunningRoutine> _routine;
};

/// Something that routines run on. They end for good when it goes away.
class RoutineHost : public Owner {
public:
    /// Runs the routine's first step now. The routine is one of this host's own.
    RoutineHandle StartRoutine(Routine routine) { return StartRoutine(this, std::move(routine)); }
    /// Runs a routine of `owner`, who is kept alive by it if it is a command, and otherwise ends it by going away.
    RoutineHandle StartRoutine(Owner* owner, Routine routine);
    void StopAllRoutines() { ++_routineEra; }

protected:
    virtual bool CanRunRoutines() const { return true; }

private:
    friend struct RunningRoutine;

    uint32_t _routineEra = 0;
};

/// Resumes the waiting routines, in the order in which they were started.
class RoutineScheduler : public Service<RoutineScheduler> {
public:
    RoutineScheduler();
    ~RoutineScheduler();

    void Run(RoutinePhase phase);
    void DropAll();

private:
    friend class RoutineHost;

    std::vector<std::shared_ptr<RunningRoutine>> _routines;
};

}  // namespace fb
