#pragma once

#include <cstdint>

#include "engine/core/service.h"

namespace fb {

/// The frame's two clocks, in seconds: game time, which the time scale stretches, and real time, which it does not.
class Time : public Service<Time> {
public:
    static constexpr float kStep = 1.f / 60;
    static constexpr float kLongestFrame = 0.1f;

    /// Game time at the start of this frame.
    static float Now() { return static_cast<float>(Get()._now); }
    /// Game time since the last frame, or `kStep` inside a physics step.
    static float Delta() { return Get()._isInStep ? kStep : Get()._delta; }
    static float RealNow() { return static_cast<float>(Get()._realNow); }
    static float RealDelta() { return Get()._realDelta; }
    static int64_t Frame() { return Get()._frame; }
    static bool IsInStep() { return Get()._isInStep; }

    static float Scale() { return Get()._scale; }
    /// Shows in the delta from the next frame on. At 0 the delta is exactly 0 and no physics step runs.
    static void SetScale(float scale);

    // The frame loop's side.

    void BeginFrame(float realSeconds);
    /// Enters the next physics step that is due, or leaves the last one and returns false.
    bool NextStep();

private:
    double _now = 0;
    double _realNow = 0;
    double _stepsDue = 0;
    float _delta = 0;
    float _realDelta = 0;
    float _scale = 1;
    int64_t _frame = 0;
    bool _isInStep = false;
};

}  // namespace fb
