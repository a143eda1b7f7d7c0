#include "engine/time/clock.h"

#include <algorithm>
#include <cmath>

namespace fb {

void Time::SetScale(float scale) { Get()._scale = std::max(scale, 0.f); }

void Time::BeginFrame(float realSeconds) {
    // A display's frames jitter around the step. Snapping them gives each exactly one step, so nothing judders.
    constexpr float kSnapRange = kStep / 5;
    if (std::abs(realSeconds - kStep) < kSnapRange) realSeconds = kStep;

    _realDelta = std::clamp(realSeconds, 0.f, kLongestFrame);
    _delta = _realDelta * _scale;
    _realNow += std::max(realSeconds, 0.f);
    _now += _delta;
    _stepsDue += _delta / kStep;
    ++_frame;
}

bool Time::NextStep() {
    constexpr double kRoundingSlack = 1e-4;
    _isInStep = _stepsDue >= 1 - kRoundingSlack;
    if (_isInStep) _stepsDue -= 1;
    return _isInStep;
}

}  // namespace fb
