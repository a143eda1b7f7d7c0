/*
 * Owns the state of the tweens and moves them on. Each state sits in a reusable slot that handles
 * name by index and serial, while one list keeps the order of starting and hashed buckets find
 * tweens by target. `Run` seeks every tween that is due, and a sequence seeks its own parts.
 * Ending marks and unlinks a tween before its callbacks run, and its slot is recycled only when
 * the last pin on it goes.
 */
#include "engine/time/tween_scheduler.h"

#include <utility>

#include "engine/core/log.h"
#include "engine/time/clock.h"

namespace fb {
namespace {

/// Never reset, so that a handle which outlives one engine cannot mean a tween of the next.
uint64_t lastSerial = 0;

}  // namespace

/// Holds a slot while callbacks run, and frees it afterwards if the tween has ended meanwhile.
class TweenScheduler::Pin {
public:
    // Pins the sequence in place of a part, because recycling a sequence frees its parts along
    // with it.
    Pin(TweenScheduler& scheduler, TweenState& state)
        : _scheduler(scheduler), _whole(state.sequence ? *state.sequence : state) {
        ++_whole.pins;
    }
    ~Pin() {
        if (--_whole.pins == 0 && _whole.hasEnded) _scheduler.Recycle(_whole);
    }

private:
    TweenScheduler& _scheduler;
    TweenState& _whole;
};

TweenScheduler::TweenScheduler() = default;

TweenScheduler::~TweenScheduler() { DropAll(); }

TweenState& TweenScheduler::Start(Owner* owner, const Owner* target, TweenPath path, float seconds) {
    if (!owner) ThrowNullHandle(typeid(owner));
    if (_freeSlots.empty()) {
        _freeSlots.push_back(static_cast<uint32_t>(_slots.size()));
        // Allocated one by one, so references to states hold while `_slots` grows.
        _slots.push_back(std::make_unique<TweenState>());
    }
    TweenState& state = *_slots[_freeSlots.back()];
    // Serials start at 1, which leaves 0 for the empty handle.
    state.handle = Tween(_freeSlots.back(), ++lastSerial);
    _freeSlots.pop_back();
    _started.push_back(state.handle);

    state.owner = OwnerGrip(owner);
    state.path = path;
    state.duration = seconds;
    if (target) {
        state.target = target;
        state.targetLife = target->Life();
        // New tweens go to the front of their bucket, an order that `KillAllOf` relies on.
        state.nextInBucket = std::exchange(BucketOf(target), &state);
        if (state.nextInBucket) state.nextInBucket->previousInBucket = &state;
    }
    return state;
}

TweenState* TweenScheduler::Find(Tween tween) const {
    if (tween._serial == 0 || tween._slot >= _slots.size()) return nullptr;
    TweenState* state = _slots[tween._slot].get();
    // A tween that has ended is out of reach even while its own callbacks run. If its slot is used
    // again, the serial tells the old handle from the new.
    return state->handle._serial == tween._serial && !state->hasEnded ? state : nullptr;
}

void TweenScheduler::Kill(TweenState& state) {
    // Killing a part kills the whole sequence. If that is already ending, only the part is left to
    // end.
    End(state.sequence && !state.sequence->hasEnded ? *state.sequence : state, Ending::Killed);
}

void TweenScheduler::KillAllOf(const Owner* target) {
    // A callback may kill others or start new ones, which are spared. So each round looks afresh.
    const uint64_t newest = lastSerial;
    while (true) {
        TweenState* oldest = nullptr;
        // The newest come first, so the last match is the oldest. Other targets may share the
        // bucket.
        for (TweenState* state = BucketOf(target); state; state = state->nextInBucket)
            if (state->target == target && state->handle._serial <= newest) oldest = state;
        if (!oldest) return;
        Kill(*oldest);
    }
}

void TweenScheduler::Run() {
    const bool isInStep = Time::IsInStep();
    const float gameDelta = Time::Delta();
    // Undoes the time scale: a game delta of 0.02 at scale 0.5 is 0.04 real seconds. The lower
    // bound avoids dividing by 0.
    const float realDelta = isInStep ? gameDelta / std::max(Time::Scale(), Time::kStep) : Time::RealDelta();

    // Callbacks may append to the list, hence the index; what they start waits for the next run.
    for (size_t i = 0, count = _started.size(); i < count; ++i) {
        TweenState* state = Find(_started[i]);
        if (!state || state->sequence || state->isInPhysicsStep != isInStep) continue;
        const float delta = state->isUnscaled ? realDelta : gameDelta;
        // With no time passing, only tweens that are no longer wanted are visited, to be dropped.
        if (delta > 0 || !state->IsWanted()) Seek(*state, state->elapsed + delta);
    }

    if (isInStep) return;
    std::erase_if(_started, [this](Tween tween) { return !Find(tween); });
    while (!_formerOwners.empty()) {
        // Letting go runs destructors, which may end further tweens.
        const OwnerGrip last = std::move(_formerOwners.back());
        _formerOwners.pop_back();
    }
}

void TweenScheduler::DropAll() {
    // Destructors may start or end further tweens, so this repeats until both lists stay empty.
    while (!_started.empty() || !_formerOwners.empty()) {
        for (const Tween tween : std::exchange(_started, {}))
            if (TweenState* state = Find(tween)) End(*state, Ending::Dropped);
        std::exchange(_formerOwners, {});
    }
}

void TweenScheduler::Seek(TweenState& state, double elapsed) {
    const Pin pin(*this, state);
    if (!state.IsWanted()) return End(state.sequence ? *state.sequence : state, Ending::Dropped);

    state.elapsed = elapsed;
    // With a delay of 0.1, an elapsed time of 0.13 shows the tween at 0.03, so the overshoot is
    // not lost.
    const double seconds = elapsed - state.delay;
    if (seconds < 0) return;

    try {
        // Parts take the sequence's time as their elapsed time, and their delay places them: at
        // 2.5, a part inserted at 2 is 0.5 in. On the last seek each gets at least its full span,
        // or rounding could leave it unfinished, to be killed without its `onComplete`.
        const bool isLast = state.Show(seconds);
        for (TweenState* part = state.firstPart; part; part = part->nextPart)
            if (!part->hasEnded) Seek(*part, isLast ? std::max<double>(seconds, part->Span()) : seconds);
        if (isLast) End(state, Ending::Completed);
    } catch (const std::exception& exception) {
        LogException(exception);
        End(state, Ending::Dropped);
    }
}

void TweenScheduler::End(TweenState& state, Ending ending) {
    if (state.hasEnded) return;
    const Pin pin(*this, state);
    // Set before any callback, so that a kill from inside one returns at once.
    state.hasEnded = true;
    Unlink(state);
    for (TweenState* part = state.firstPart; part; part = part->nextPart)
        End(*part, ending == Ending::Dropped ? ending : Ending::Killed);

    if (ending == Ending::Dropped || !state.IsWanted()) return;
    if (ending == Ending::Killed) state.ReturnToRest();
    if (ending == Ending::Completed && state.onComplete) Guarded(state.onComplete);
    // Asked again because `onComplete` may have destroyed the owner or the target.
    if (state.onEnd && state.IsWanted()) Guarded(state.onEnd);
}

void TweenScheduler::Recycle(TweenState& state) {
    // Steps to the next part before recycling this one, which clears its link.
    for (TweenState* part = state.firstPart; part;) Recycle(*std::exchange(part, part->nextPart));
    const uint32_t slot = state.handle._slot;
    // Set aside instead of released here, since its destructor could reach back into the
    // scheduler.
    _formerOwners.push_back(std::move(state.owner));
    state = {};
    _freeSlots.push_back(slot);
}

// Keeps the top `kBucketBits` bits of the product as the index. Returns the head by reference, so
// that callers can replace it.
TweenState*& TweenScheduler::BucketOf(const Owner* target) {
    constexpr uint64_t kGoldenRatio = 0x9E3779B97F4A7C15;
    return _buckets[reinterpret_cast<uintptr_t>(target) * kGoldenRatio >> (64 - kBucketBits)];
}

// Without a predecessor the state is the head of its bucket. Its own links stay as they are until
// `Recycle` resets them.
void TweenScheduler::Unlink(TweenState& state) {
    if (!state.target) return;
    (state.previousInBucket ? state.previousInBucket->nextInBucket : BucketOf(state.target)) = state.nextInBucket;
    if (state.nextInBucket) state.nextInBucket->previousInBucket = state.previousInBucket;
}

}  // namespace fb
