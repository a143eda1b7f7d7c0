#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/lifetime.h"
#include "engine/core/log.h"

namespace fb {

/// A result that comes later: pending until it is resolved or rejected, once. Copies share it, and a routine can await
/// it. Continuations run in the order added, and at once if it is settled already. One that waits keeps a command that
/// owns it alive, and is dropped with any other owner. An exception in one is logged.
template <class T = std::monostate>
class Promise {
public:
    bool IsDone() const { return _state->value || _state->error; }
    bool IsResolved() const { return _state->value.has_value(); }
    /// Throws unless resolved.
    const T& Value() const { return _state->value.value(); }
    /// Throws unless rejected.
    const std::string& Error() const { return _state->error.value(); }

    /// `callback` takes the value or nothing.
    template <class Callback>
    Promise Then(Owner* owner, Callback callback) const {
        return Continue(owner, [callback](const State& state) {
            if (!state.value) return;
            if constexpr (std::is_invocable_v<Callback, const T&>)
                callback(*state.value);
            else
                callback();
        });
    }
    Promise Catch(Owner* owner, std::function<void(const std::string& error)> callback) const {
        return Continue(owner, [callback](const State& state) {
            if (state.error) callback(*state.error);
        });
    }

    void Resolve(T value = {}) const { Settle(_state->value, std::move(value)); }
    void Reject(std::string error) const { Settle(_state->error, std::move(error)); }

private:
    struct State;
    using Step = std::function<void(const State&)>;

    struct Continuation {
        Handle<Owner> owner;
        std::shared_ptr<void> keepAlive;
        Step step;
    };
    struct State {
        std::optional<T> value;
        std::optional<std::string> error;
        std::vector<Continuation> continuations;
    };

    Promise Continue(Owner* owner, Step step) const {
        const Promise self = *this;
        _state->continuations.push_back({owner, owner->KeepAlive(), std::move(step)});
        if (IsDone()) RunContinuations(_state);
        return self;
    }

    template <class Outcome>
    void Settle(std::optional<Outcome>& slot, Outcome outcome) const {
        if (IsDone()) throw std::logic_error("A promise is settled only once");
        slot = std::move(outcome);
        RunContinuations(_state);
    }

    // By value: a continuation may drop the last promise.
    static void RunContinuations(std::shared_ptr<State> state) {
        for (const Continuation& each : std::exchange(state->continuations, {}))
            if (each.owner) Guarded([&] { each.step(*state); });
    }

    std::shared_ptr<State> _state = std::make_shared<State>();
};

}  // namespace fb
