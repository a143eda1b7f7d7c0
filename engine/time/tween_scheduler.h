#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/core/service.h"
#include "engine/time/tween_state.h"

namespace fb {

/// Keeps the tweens in slots that it reuses, and advances them. Game code goes through engine/time/tween.h.
class TweenScheduler : public Service<TweenScheduler> {
public:
    TweenScheduler();
    ~TweenScheduler();

    TweenState& Start(Owner* owner, const Owner* target, TweenPath path, float seconds);
    /// Null once the tween has ended.
    TweenState* Find(Tween tween) const;
    void Kill(TweenState& state);
    void KillAllOf(const Owner* target);

    // The frame loop's side.

    /// Advances the tweens of the physics step when called inside one, and the others when not.
    void Run();
    /// Ends every tween without a callback.
    void DropAll();

private:
    enum class Ending { Completed, Killed, Dropped };
    class Pin;

    static constexpr int kBucketBits = 12;

    void Seek(TweenState& state, double elapsed);
    void End(TweenState& state, Ending ending);
    void Recycle(TweenState& state);

    TweenState*& BucketOf(const Owner* target);
    void Unlink(TweenState& state);

    std::vector<std::unique_ptr<TweenState>> _slots;
    std::vector<uint32_t> _freeSlots;
    /// In starting order. Those that have ended are swept out by each run.
    std::vector<Tween> _started;
    /// The running tweens by a hash of their target, newest first.
    std::array<TweenState*, 1 << kBucketBits> _buckets{};
    /// A command may kill the very tween that keeps it alive, so it is let go of only at the end of a run.
    std::vector<OwnerGrip> _formerOwners;
};

}  // namespace fb
