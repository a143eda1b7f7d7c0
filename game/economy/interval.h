#pragma once

#include "engine/time/clock.h"

// The interval timer of handlers and updaters. Its whole state is the game time of its last tick.

namespace fb {

/// Absorbs the clock's rounding, so that an interval of a whole number of frames always takes that many.
inline constexpr float kClockTolerance = 0.001f;

/// An interval that has not elapsed yet at exactly `seconds`.
constexpr float MoreThan(float seconds) { return seconds + 2 * kClockTolerance; }

inline bool HasElapsed(float lastTime, float interval) { return Time::Now() - lastTime >= interval - kClockTolerance; }

/// Restarts the interval if it has elapsed, and says whether it had.
inline bool TakeTick(float& lastTime, float interval) {
    if (!HasElapsed(lastTime, interval)) return false;
    lastTime = Time::Now();
    return true;
}

}  // namespace fb
