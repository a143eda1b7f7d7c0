// The tweens of a scene object's position, rotation and scale.

#include <limits>

#include "engine/core/random.h"
#include "engine/scene/scene_object.h"
#include "engine/time/tween_scheduler.h"

namespace fb::tween {
namespace {

// Adapts a getter and setter pair to the static `Read` and `Write` on `Vec4` that the templates
// below expect of a property. The fourth component is 0 on reading and dropped on writing.
template <auto Get, auto Set>
struct VectorProperty {
    static Vec4 Read(SceneObject* object) { return {(object->*Get)(), 0}; }
    static void Write(SceneObject* object, Vec4 value) { (object->*Set)(Vec3(value)); }
};

// The same for a quaternion, which fills all four components.
template <auto Get, auto Set>
struct RotationProperty {
    static Vec4 Read(SceneObject* object) { return AsValue((object->*Get)()); }
    static void Write(SceneObject* object, Vec4 value) { (object->*Set)(AsRotation(value)); }
};

// Narrows a vector property to one component, carried in `x`, which is also where `Pack` puts a
// float.
template <class Vector, int kAxis>
struct AxisOf {
    static Vec4 Read(SceneObject* object) { return {Vector::Read(object)[kAxis], 0, 0, 0}; }
    static void Write(SceneObject* object, Vec4 value) {
        // Read again at each write, so that whatever else moved the other axes is kept. With the
        // object at (1, 2, 3), writing 5 to axis 1 gives (1, 5, 3).
        Vec4 whole = Vector::Read(object);
        whole[kAxis] = value.x;
        Vector::Write(object, whole);
    }
};

// Shows a rotation property as Euler angles. No angles are stored: reading works them out from the
// present quaternion, so they need not be the numbers last written, though they describe the same
// rotation.
template <class Rotation>
struct AnglesOf {
    static Vec4 Read(SceneObject* object) { return {EulerAngles(AsRotation(Rotation::Read(object))), 0}; }
    static void Write(SceneObject* object, Vec4 value) { Rotation::Write(object, AsValue(Euler(Vec3(value)))); }
};

using Position = VectorProperty<&SceneObject::Position, &SceneObject::SetPosition>;
using LocalPosition = VectorProperty<&SceneObject::LocalPosition, &SceneObject::SetLocalPosition>;
using LocalScale = VectorProperty<&SceneObject::LocalScale, &SceneObject::SetLocalScale>;
using Rotation = RotationProperty<&SceneObject::Rotation, &SceneObject::SetRotation>;
using LocalRotation = RotationProperty<&SceneObject::LocalRotation, &SceneObject::SetLocalRotation>;

template <class Property>
TweenState& Start(Owner* owner, SceneObject* object, TweenPath path, Vec4 to, float seconds) {
    // The scheduler takes a null target to mean that there is none, and the accessors below would
    // then be left with a null object.
    if (!object) ThrowNullHandle(typeid(object));
    TweenState& state = TweenScheduler::Get().Start(owner, object, path, seconds);
    // The plain pointer rests on the object also being the target: the scheduler checks that a
    // tween is still wanted before it shows it.
    state.get = [object] { return Property::Read(object); };
    state.set = [object](Vec4 value) { Property::Write(object, value); };
    state.to = to;
    return state;
}

// `to` may be a float or a vector, and its type picks the `Pack` overload, which has to match the
// form that `Property` reads and writes.
template <class Property>
Tween Straight(Owner* owner, SceneObject* object, auto to, float seconds) {
    return Start<Property>(owner, object, TweenPath::Straight, detail::Pack(to), seconds).handle;
}

TweenState& Swinging(TweenState& state, int vibrato, float looseness) {
    state.swings = std::max(2, static_cast<int>(static_cast<float>(vibrato) * state.duration));
    state.looseness = looseness;
    return state;
}

}  // namespace

Tween Move(Owner* owner, SceneObject* object, Vec3 to, float seconds) {
    return Straight<Position>(owner, object, to, seconds);
}

Tween MoveX(Owner* owner, SceneObject* object, float to, float seconds) {
    return Straight<AxisOf<Position, 0>>(owner, object, to, seconds);
}

Tween MoveY(Owner* owner, SceneObject* object, float to, float seconds) {
    return Straight<AxisOf<Position, 1>>(owner, object, to, seconds);
}

Tween MoveZ(Owner* owner, SceneObject* object, float to, float seconds) {
    return Straight<AxisOf<Position, 2>>(owner, object, to, seconds);
}

Tween LocalMove(Owner* owner, SceneObject* object, Vec3 to, float seconds) {
    return Straight<LocalPosition>(owner, object, to, seconds);
}

Tween LocalMoveX(Owner* owner, SceneObject* object, float to, float seconds) {
    return Straight<AxisOf<LocalPosition, 0>>(owner, object, to, seconds);
}

Tween LocalMoveY(Owner* owner, SceneObject* object, float to, float seconds) {
    return Straight<AxisOf<LocalPosition, 1>>(owner, object, to, seconds);
}

Tween LocalMoveZ(Owner* owner, SceneObject* object, float to, float seconds) {
    return Straight<AxisOf<LocalPosition, 2>>(owner, object, to, seconds);
}

// The target is brought to unit length here, so callers may pass a quaternion that has drifted
// from it.
Tween Rotate(Owner* owner, SceneObject* object, Quat to, float seconds) {
    return Start<Rotation>(owner, object, TweenPath::Arc, AsValue(Normalized(to)), seconds).handle;
}

Tween LocalRotate(Owner* owner, SceneObject* object, Quat to, float seconds) {
    return Start<LocalRotation>(owner, object, TweenPath::Arc, AsValue(Normalized(to)), seconds).handle;
}

// Goes by the `Angles` path because angles wrap round: from 10 to 350 the shorter way is 20
// degrees back, not 340 forward.
Tween RotateAngles(Owner* owner, SceneObject* object, Vec3 degrees, float seconds) {
    return Start<AnglesOf<Rotation>>(owner, object, TweenPath::Angles, {degrees, 0}, seconds).handle;
}

Tween LocalRotateAngles(Owner* owner, SceneObject* object, Vec3 degrees, float seconds) {
    return Start<AnglesOf<LocalRotation>>(owner, object, TweenPath::Angles, {degrees, 0}, seconds).handle;
}

Tween Scale(Owner* owner, SceneObject* object, Vec3 to, float seconds) {
    return Straight<LocalScale>(owner, object, to, seconds);
}

// One tween drives the three axes together, through the vector version.
Tween Scale(Owner* owner, SceneObject* object, float to, float seconds) {
    return Scale(owner, object, Vec3(to), seconds);
}

Tween ScaleY(Owner* owner, SceneObject* object, float to, float seconds) {
    return Straight<AxisOf<LocalScale, 1>>(owner, object, to, seconds);
}

// `to` carries the reach of the punch here, not a place to end at. An elasticity of 1.5 acts as 1,
// and a negative one as 0.
Tween PunchPosition(Owner* owner, SceneObject* object, Vec3 punch, float seconds, int vibrato, float elasticity) {
    TweenState& state = Start<LocalPosition>(owner, object, TweenPath::Punch, {punch, 0}, seconds);
    return Swinging(state, vibrato, Clamp01(elasticity)).handle;
}

Tween PunchScale(Owner* owner, SceneObject* object, Vec3 punch, float seconds, int vibrato, float elasticity) {
    TweenState& state = Start<LocalScale>(owner, object, TweenPath::Punch, {punch, 0}, seconds);
    return Swinging(state, vibrato, Clamp01(elasticity)).handle;
}

Tween ShakePosition(Owner* owner, SceneObject* object, Vec3 strength, float seconds, int vibrato, float randomness) {
    TweenState& state = Start<LocalPosition>(owner, object, TweenPath::Shake, {strength, 0}, seconds);
    // Drawn once for each shake and kept in its state, so that shakes with equal arguments can
    // still differ.
    state.shakeSeed = Random::Range(0, std::numeric_limits<int>::max());
    // `randomness` is in degrees and so is not clamped to 1 as elasticity is. Linear replaces the
    // default easing, and the caller can still choose another on the returned handle.
    return Swinging(state, vibrato, randomness).handle.Eased(Ease::Linear);
}

}  // namespace fb::tween
