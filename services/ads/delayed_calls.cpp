/*
 * Runs an action after a wait, as a routine of the host component.
 */
#include "services/ads/delayed_calls.h"

#include "engine/scene/component.h"

namespace fb {
namespace {

// Both parameters are taken by value, so they live in the routine itself; references would dangle
// once the caller returned. The action must not be empty, or calling it throws.
template <class Wait>
Routine CallAfter(Wait wait, std::function<void()> action) {
    co_await wait;
    action();
}

}  // namespace

void DelayedCalls::InvokeAfter(Component* host, float seconds, std::function<void()> action) {
    host->StartRoutine(CallAfter(Seconds{seconds}, std::move(action)));
}

void DelayedCalls::InvokeAfterRealtime(Component* host, float seconds, std::function<void()> action) {
    host->StartRoutine(CallAfter(RealSeconds{seconds}, std::move(action)));
}

void DelayedCalls::InvokeNextFrame(Component* host, std::function<void()> action) {
    host->StartRoutine(CallAfter(NextFrame{}, std::move(action)));
}

}  // namespace fb
