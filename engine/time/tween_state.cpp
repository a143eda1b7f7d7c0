/*
 * Works out the value of a tween at a given moment and hands it to the tween's setter. The first
 * Show reads the start value and settles target and duration; each Show then turns seconds into a
 * loop and a progress within it. Punches and shakes swing around the start value, other paths head
 * for the target. ReturnToRest compares against the last swing that Show wrote.
 */
#include "engine/time/tween_state.h"

#include "engine/core/random.h"

namespace fb {

void TweenState::Begin() {
    hasBegun = true;
    if (!get) return;
    from = get();

    if (isRelative) {
        to = path == TweenPath::Arc ? AsValue(AsRotation(from) * AsRotation(to)) : from + to;
    } else if (path == TweenPath::Angles) {
        for (int axis = 0; axis < 3; ++axis) to[axis] = from[axis] + DeltaAngle(from[axis], to[axis]);
    }
    // Until here `duration` holds a speed: 12 units at 4 per second become 3 seconds. The target
    // must be settled first, as the way depends on it.
    if (isSpeedBased && duration > 0) {
        const float way = path == TweenPath::Arc ? Angle(AsRotation(from), AsRotation(to)) : glm::distance(from, to);
        duration = way / duration;
    }
}

bool TweenState::Show(double seconds) {
    constexpr double kRoundingSlack = 1e-4;
    if (!hasBegun) Begin();

    const bool isLast = duration <= 0 || (loops != Tween::kForever && seconds + kRoundingSlack >= duration * loops);
    if (!set) return isLast;

    const double loopsRun = isLast ? std::max(loops, 1) : seconds / duration;
    // The last moment counts as the end of its loop, not the start of another: with 3 loops of 1
    // second, 2.5 gives 2 loops behind and progress 0.5, and 3 gives 2 and progress 1.
    const auto loopsBehind = static_cast<int64_t>(loopsRun) - (isLast ? 1 : 0);
    auto progress = static_cast<float>(loopsRun - static_cast<double>(loopsBehind));
    if (loop == Loop::Yoyo && loopsBehind % 2 == 1) progress = 1 - progress;

    if (path == TweenPath::Punch || path == TweenPath::Shake)
        set(lastSwing = from + SwingAt(progress));
    else
        set(ValueAt(progress, loop == Loop::Incremental ? static_cast<float>(loopsBehind) : 0));
    return isLast;
}

void TweenState::ReturnToRest() {
    if (swings > 0 && hasBegun && get() == lastSwing) set(from);
}

Vec4 TweenState::ValueAt(float progress, float loopsBehind) const {
    const float share = Evaluate(ease, progress) + loopsBehind;
    if (share == 1 || from == to) return to;
    if (path == TweenPath::Arc) return AsValue(glm::slerp(AsRotation(from), AsRotation(to), share));
    return from + (to - from) * share;
}

// The swings slow down as they die away: the n-th lasts n times as long as the first.
Vec4 TweenState::SwingAt(float progress) const {
    // With 3 swings there are 1 + 2 + 3 = 6 units of time, so progress 0.5 is unit 3, the end of
    // the second swing.
    float time = progress * static_cast<float>(swings * (swings + 1) / 2);
    int swing = 1;
    for (; swing < swings && time > static_cast<float>(swing); ++swing) time -= static_cast<float>(swing);
    return glm::mix(SwingEnd(swing - 1), SwingEnd(swing), Evaluate(ease, time / static_cast<float>(swing)));
}

Vec4 TweenState::SwingEnd(int swing) const {
    if (swing == 0 || swing == swings) return Vec4(0);
    const Vec4 reach = to * (1 - static_cast<float>(swing - 1) / static_cast<float>(swings));
    if (path == TweenPath::Punch) return swing % 2 == 1 ? reach : -reach * looseness;

    const float firstAngle = RandomStream(shakeSeed).Range(0.f, 360.f);
    // Seeding by swing number gives the same end each time it is computed, so a swing keeps its
    // course between frames.
    RandomStream random(uint64_t{shakeSeed} + swing);
    const float roll = firstAngle + 180.f * static_cast<float>(swing) + random.Range(-looseness, looseness);
    const float yaw = random.Range(-looseness, looseness);
    return reach * Vec4(Euler(0, yaw, roll) * kRight, 0);
}

}  // namespace fb
