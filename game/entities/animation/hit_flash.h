#pragma once

#include "engine/time/clock.h"

namespace fb {

/// Times the flash of a unit that was hit. A hit during a flash does not prolong it.
class HitFlash {
public:
    /// True when this starts a flash.
    bool TryStart() {
        if (_isShowing) return false;
        _lastHitTime = Time::Now();
        return _isShowing = true;
    }
    /// True when a flash has had its time, which ends it.
    bool TryEnd() {
        if (!_isShowing || Time::Now() - _lastHitTime <= kSeconds) return false;
        _isShowing = false;
        return true;
    }
    void Cancel() { _isShowing = false; }

private:
    static constexpr float kSeconds = 0.2f;

    float _lastHitTime = 0;
    bool _isShowing = false;
};

}  // namespace fb
