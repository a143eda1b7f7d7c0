#pragma once

#include <functional>

namespace fb {

class Component;

/// Calls that run later as routines of `host`, and so are dropped when it is deactivated or destroyed.
struct DelayedCalls {
    static void InvokeAfter(Component* host, float seconds, std::function<void()> action);
    static void InvokeAfterRealtime(Component* host, float seconds, std::function<void()> action);
    static void InvokeNextFrame(Component* host, std::function<void()> action);
};

}  // namespace fb
