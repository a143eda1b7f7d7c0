#pragma once

#include "engine/time/tween.h"

namespace fb {

/// How a tween gets from its start value to the others.
enum class TweenPath : uint8_t {
    None,  ///< A delayed call: it only counts time.
    Sequence,
    Straight,
    Angles,
    Arc,
    Punch,
    Shake,
};

inline Quat AsRotation(Vec4 value) { return {value.w, value.x, value.y, value.z}; }
inline Vec4 AsValue(Quat rotation) { return {rotation.x, rotation.y, rotation.z, rotation.w}; }

/// One tween: what it changes, how, and how far it has come. Every kind of value travels as a `Vec4`.
struct TweenState {
    /// Its owner and its target still exist.
    bool IsWanted() const { return owner.IsAlive() && (!target || targetLife.IsAlive()); }
    /// Seconds from its start to its end, with the delay.
    float Span() const { return delay + duration * static_cast<float>(loops); }

    /// Writes the value for `seconds` after the delay. True when that is the last one.
    bool Show(double seconds);
    /// Undoes an unfinished punch or shake, unless somebody else has written the value since.
    void ReturnToRest();

    Tween handle;
    OwnerGrip owner;
    const Owner* target = nullptr;
    LifeId targetLife;

    std::function<Vec4()> get;
    std::function<void(Vec4)> set;
    Tween::Callback onComplete;
    Tween::Callback onEnd;

    Vec4 from{0};
    /// For a punch or shake, its strength.
    Vec4 to{0};
    Vec4 lastSwing{0};
    double elapsed = 0;
    float delay = 0;
    float duration = 0;
    int loops = 1;
    Loop loop = Loop::Restart;
    Ease ease = Ease::OutQuad;
    TweenPath path = TweenPath::None;

    int swings = 0;
    /// A punch's elasticity or a shake's randomness.
    float looseness = 0;
    uint32_t shakeSeed = 0;

    bool isRelative = false;
    bool isSpeedBased = false;
    bool isUnscaled = false;
    bool isInPhysicsStep = false;
    bool hasBegun = false;
    bool hasEnded = false;

    /// Calls in progress that need the slot to stay as it is, even if the tween ends.
    int pins = 0;
    TweenState* previousInBucket = nullptr;
    TweenState* nextInBucket = nullptr;
    /// A sequence's parts keep their slots until it gives up its own.
    TweenState* sequence = nullptr;
    TweenState* firstPart = nullptr;
    TweenState* nextPart = nullptr;

private:
    void Begin();
    Vec4 ValueAt(float progress, float loopsBehind) const;
    Vec4 SwingAt(float progress) const;
    Vec4 SwingEnd(int swing) const;
};

}  // namespace fb
