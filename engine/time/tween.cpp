/*
 * Turns calls on a tween handle into changes of the state that the scheduler keeps for it. Each
 * call looks the state up afresh, so a handle whose tween has ended changes nothing, and the
 * options hand the handle back for chaining. Sequences are put together here as linked lists of
 * parts, which the scheduler then plays.
 */
#include "engine/time/tween.h"

#include <stdexcept>

#include "engine/time/tween_scheduler.h"

namespace fb {
namespace {

/// Handles are also asked from destructors, when the engine may be gone.
TweenState* StateOf(Tween tween) { return TweenScheduler::Exists() ? TweenScheduler::Get().Find(tween) : nullptr; }

}  // namespace

// `T` is deduced from the field alone, so the value converts to the field's type.
template <class T>
Tween Tween::With(T TweenState::*option, std::type_identity_t<T> value) const {
    if (TweenState* state = StateOf(*this)) state->*option = std::move(value);
    return *this;
}

Tween Tween::Eased(Ease ease) const { return With(&TweenState::ease, ease); }
// Replaces the delay, whereas `Insert` adds to it. So a part gets its own delay before it is
// inserted: 0.5 here and then an insertion at 2 make 2.5.
Tween Tween::After(float seconds) const { return With(&TweenState::delay, seconds); }
Tween Tween::Relative() const { return With(&TweenState::isRelative, true); }
Tween Tween::SpeedBased() const { return With(&TweenState::isSpeedBased, true); }
Tween Tween::Unscaled(bool isUnscaled) const { return With(&TweenState::isUnscaled, isUnscaled); }
Tween Tween::InPhysicsStep() const { return With(&TweenState::isInPhysicsStep, true); }
Tween Tween::OnComplete(Callback callback) const { return With(&TweenState::onComplete, std::move(callback)); }
Tween Tween::OnEnd(Callback callback) const { return With(&TweenState::onEnd, std::move(callback)); }

Tween Tween::Loops(int count, Loop kind) const {
    const TweenState* state = StateOf(*this);
    if (state && state->path == TweenPath::Sequence) throw std::logic_error("A sequence cannot loop");
    // A count of 0 becomes one run, and any negative count means forever.
    return With(&TweenState::loops, count < 0 ? kForever : std::max(count, 1)).With(&TweenState::loop, kind);
}

Tween Tween::Insert(float seconds, Tween part) const {
    TweenState* sequence = StateOf(*this);
    TweenState* added = StateOf(part);
    if (!sequence || !added) return *this;
    if (sequence->path != TweenPath::Sequence) throw std::logic_error("Only a sequence has parts");
    // The length must be known now, while that of a speed-based tween depends on a start value
    // that is read later.
    if (added->sequence || added->path == TweenPath::Sequence || added->isSpeedBased || added->loops == kForever)
        throw std::logic_error("A part of a sequence is a single tween of known length");

    // Walks the links themselves, so the first part needs no special case.
    TweenState** end = &sequence->firstPart;
    while (*end) end = &(*end)->nextPart;
    *end = added;
    added->sequence = sequence;
    added->delay += seconds;
    // Measured once, here: options given to the part later do not lengthen the sequence.
    sequence->duration = std::max(sequence->duration, added->Span());
    return *this;
}

// The end is the furthest that any part reaches, not that of the latest one: after spans of 3 and
// then 0.5 the next part starts at 3.
Tween Tween::Append(Tween part) const {
    const TweenState* sequence = StateOf(*this);
    return sequence ? Insert(sequence->duration, part) : *this;
}

bool Tween::IsActive() const {
    const TweenState* state = StateOf(*this);
    // A tween that is no longer wanted counts as inactive at once, even before the scheduler gets
    // round to ending it.
    return state && state->IsWanted();
}

void Tween::Kill() const {
    if (TweenState* state = StateOf(*this)) TweenScheduler::Get().Kill(*state);
}

namespace tween {

void Kill(const Owner* target) {
    if (target && TweenScheduler::Exists()) TweenScheduler::Get().KillAllOf(target);
}

// The wait is the tween's duration and the callback its `onComplete`, so a kill beforehand means
// no call.
Tween Delay(Owner* owner, float seconds, Tween::Callback callback) {
    return TweenScheduler::Get().Start(owner, nullptr, TweenPath::None, seconds).handle.OnComplete(std::move(callback));
}

Tween Sequence(Owner* owner) { return TweenScheduler::Get().Start(owner, nullptr, TweenPath::Sequence, 0).handle; }

Tween detail::Start(Owner* owner, const Owner* target, std::function<Vec4()> get, std::function<void(Vec4)> set,
                    Vec4 to, float seconds) {
    TweenState& state = TweenScheduler::Get().Start(owner, target, TweenPath::Straight, seconds);
    state.get = std::move(get);
    state.set = std::move(set);
    state.to = to;
    return state.handle;
}

}  // namespace tween
}  // namespace fb
