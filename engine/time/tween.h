#pragma once

#include <cstdint>
#include <functional>
#include <type_traits>

#include "engine/core/lifetime.h"
#include "engine/core/math.h"
#include "engine/time/ease.h"

// A tween changes a value over time, and is one line:
//
//     tween::LocalMove(this, lid, closed, 0.3f).Eased(Ease::OutBack).After(0.1f).OnComplete([this] { Lock(); });
//     co_await tween::Scale(this, wreck, kZero, 1);
//
// The first argument owns the tween and the second is its target. When either is destroyed the tween ends without a
// word; being inactive does not stop it. It reads its start value when its delay is over, and by default it runs once,
// on game time, eased out-quad. Tweens advance in the order in which they were started, after the frame's updates.
// Starting and killing take constant time, and allocate only for a callback that captures more than two pointers.

namespace fb {

class SceneObject;
struct TweenState;

enum class Loop {
    Restart,
    /// Every second loop runs backwards.
    Yoyo,
    /// Each loop goes on from where the last one ended.
    Incremental,
};

/// Refers to a tween. Once that has ended, and for an empty handle, every call does nothing.
/// Give the options straight after starting it.
class Tween {
public:
    using Callback = std::function<void()>;
    static constexpr int kForever = -1;

    Tween() = default;

    Tween Eased(Ease ease) const;
    /// Waits this long before the first loop.
    Tween After(float seconds) const;
    /// Takes the end value as an offset from the start value.
    Tween Relative() const;
    /// Takes the duration as a speed, in units a second.
    Tween SpeedBased() const;
    /// Counts real time, and so goes on while the game is paused.
    Tween Unscaled(bool isUnscaled = true) const;
    /// Advances in the physics steps, ahead of the simulation.
    Tween InPhysicsStep() const;
    /// `count` is the number of runs in all, or `kForever`.
    Tween Loops(int count, Loop kind = Loop::Restart) const;
    /// Called when it has run to its end.
    Tween OnComplete(Callback callback) const;
    /// Called when it has run to its end, after `OnComplete`, and also from inside a kill.
    Tween OnEnd(Callback callback) const;

    /// For a sequence: takes over a tween that was just started, and runs it from `seconds` into the sequence.
    Tween Insert(float seconds, Tween part) const;
    /// For a sequence: inserts at its present end.
    Tween Append(Tween part) const;

    /// True from the start, through the delay, until it completes or is killed.
    bool IsActive() const;
    bool IsDone() const { return !IsActive(); }
    /// Stops it where it is. A punch or shake goes back to its rest.
    void Kill() const;

private:
    friend class TweenScheduler;

    Tween(uint32_t slot, uint64_t serial) : _slot(slot), _serial(serial) {}

    template <class T>
    Tween With(T TweenState::*option, std::type_identity_t<T> value) const;

    uint32_t _slot = 0;
    uint64_t _serial = 0;
};

namespace tween {

/// Kills every tween of `target`, oldest first, and the sequences that they are part of.
void Kill(const Owner* target);

/// Calls back after `seconds` of game time, or of real time with `Unscaled`.
Tween Delay(Owner* owner, float seconds, Tween::Callback callback);
/// An empty timeline to `Insert` into. Its own delay and clock hold for its parts. It cannot loop.
Tween Sequence(Owner* owner);

// Position. A tween of one axis leaves the others alone, so several combine.

Tween Move(Owner* owner, SceneObject* object, Vec3 to, float seconds);
Tween MoveX(Owner* owner, SceneObject* object, float to, float seconds);
Tween MoveY(Owner* owner, SceneObject* object, float to, float seconds);
Tween MoveZ(Owner* owner, SceneObject* object, float to, float seconds);
Tween LocalMove(Owner* owner, SceneObject* object, Vec3 to, float seconds);
Tween LocalMoveX(Owner* owner, SceneObject* object, float to, float seconds);
Tween LocalMoveY(Owner* owner, SceneObject* object, float to, float seconds);
Tween LocalMoveZ(Owner* owner, SceneObject* object, float to, float seconds);

// Rotation: to a quaternion along the shortest arc, or to Euler angles, each of which turns the shorter way.
// `Relative` angles turn by exactly as much as they say.

Tween Rotate(Owner* owner, SceneObject* object, Quat to, float seconds);
Tween LocalRotate(Owner* owner, SceneObject* object, Quat to, float seconds);
Tween RotateAngles(Owner* owner, SceneObject* object, Vec3 degrees, float seconds);
Tween LocalRotateAngles(Owner* owner, SceneObject* object, Vec3 degrees, float seconds);

// Local scale.

Tween Scale(Owner* owner, SceneObject* object, Vec3 to, float seconds);
Tween Scale(Owner* owner, SceneObject* object, float to, float seconds);
Tween ScaleY(Owner* owner, SceneObject* object, float to, float seconds);

// Swings that die away and end where they began. `vibrato` is swings a second; there are at least two, out and back.

/// `elasticity`, from 0 to 1, is how far it swings past its rest.
Tween PunchPosition(Owner* owner, SceneObject* object, Vec3 punch, float seconds, int vibrato = 10,
                    float elasticity = 1);
Tween PunchScale(Owner* owner, SceneObject* object, Vec3 punch, float seconds, int vibrato = 10, float elasticity = 1);
/// `strength` is the reach on each local axis. `randomness` is how many degrees a swing strays from straight back.
Tween ShakePosition(Owner* owner, SceneObject* object, Vec3 strength, float seconds, int vibrato = 10,
                    float randomness = 90);

// Any other value: a float, Vec2, Vec3 or Color.

namespace detail {

inline Vec4 Pack(float value) { return {value, 0, 0, 0}; }
inline Vec4 Pack(Vec2 value) { return {value, 0, 0}; }
inline Vec4 Pack(Vec3 value) { return {value, 0}; }
inline Vec4 Pack(Color value) { return {value.r, value.g, value.b, value.a}; }

template <class T>
T Unpack(Vec4 packed) {
    if constexpr (std::is_same_v<T, float>)
        return packed.x;
    else if constexpr (std::is_same_v<T, Color>)
        return {packed.x, packed.y, packed.z, packed.w};
    else
        return T(packed);
}

Tween Start(Owner* owner, const Owner* target, std::function<Vec4()> get, std::function<void(Vec4)> set, Vec4 to,
            float seconds);

}  // namespace detail

/// Takes what `get` returns to `to`, through `set`. Both may capture the owner and the target.
///     tween::To(owner, image, [=] { return image->Fill(); }, [=](float fill) { image->SetFill(fill); }, 1, 0.2f);
template <class Get, class Set, class T = std::decay_t<std::invoke_result_t<Get>>>
Tween To(Owner* owner, const Owner* target, Get get, Set set, std::type_identity_t<T> to, float seconds) {
    return detail::Start(
        owner, target, [get] { return detail::Pack(get()); }, [set](Vec4 value) { set(detail::Unpack<T>(value)); },
        detail::Pack(to), seconds);
}

/// Hands `set` a number that runs from `from` to `to`. It has no target: kill it through its handle.
template <class Set>
Tween Value(Owner* owner, float from, float to, float seconds, Set set) {
    const auto get = [from] { return from; };
    return To(owner, nullptr, get, std::move(set), to, seconds);
}

}  // namespace tween
}  // namespace fb
