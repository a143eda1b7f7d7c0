/*
 * Samples the baked channels of a clip and blends poses, both by interpolating between two values,
 * and turns asset paths into shared clips. The phase given to a track spans its frames from the
 * first to the last. A clip field checks that its path exists before loading, so that the error
 * points at the field.
 */
#include "engine/animation/animation_clip.h"

#include <fmt/core.h>

#include "engine/core/assets.h"

namespace fb {
namespace {

Vec3 Between(Vec3 from, Vec3 to, float t) { return from + (to - from) * t; }
Quat Between(Quat from, Quat to, float t) { return Lerp(from, to, t); }

template <class Value>
void SampleChannel(const std::vector<Value>& frames, float phase, Value& value) {
    if (frames.empty()) return;
    // With 5 frames, phase 0.3 gives place 1.2: frame 1, moved 0.2 of the way to frame 2. Phase 1
    // gives index 4, which has no successor, and the single frame of a held channel has none
    // either, so both take the last frame.
    const float place = phase * static_cast<float>(frames.size() - 1);
    const auto index = static_cast<size_t>(place);
    value = index + 1 < frames.size() ? Between(frames[index], frames[index + 1], place - static_cast<float>(index))
                                      : frames.back();
}

}  // namespace

void PartPose::BlendTo(const PartPose& other, float share) {
    position = Between(position, other.position, share);
    rotation = Between(rotation, other.rotation, share);
    scale = Between(scale, other.scale, share);
}

void ClipTrack::Sample(float phase, PartPose& pose) const {
    SampleChannel(positions, phase, pose.position);
    SampleChannel(rotations, phase, pose.rotation);
    SampleChannel(scales, phase, pose.scale);
}

AnimationClipRef AnimationClip::Load(std::string_view path) {
    const auto clip = Assets::Shared<AnimationClip>(path);
    clip->_name = path;
    return clip;
}

void FieldCodec<AnimationClipRef>::Read(const DataCursor& at, AnimationClipRef& clip) {
    if (at.data.IsNull()) return clip.reset();
    if (!Assets::Exists(at.Text()))
        at.Fail(fmt::format("there is no clip \"{}\" (a path starts with Clips/)", at.Text()));
    clip = AnimationClip::Load(at.Text());
}

}  // namespace fb
