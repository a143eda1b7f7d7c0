#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/fields.h"

namespace fb {

/// How a part differs from its pose in the model.
struct PartPose {
    Vec3 position = kZero;
    Quat rotation = kNoRotation;
    Vec3 scale = kOne;

    /// Moves a share of the way, from 0 to 1, towards another pose.
    void BlendTo(const PartPose& other, float share);
};

/// What a clip does to one part. Each channel is baked to evenly spaced frames: none when the clip leaves it alone,
/// and one when it is held.
struct ClipTrack {
    std::string path;
    std::vector<Vec3> positions;
    std::vector<Quat> rotations;
    std::vector<Vec3> scales;

    /// Overwrites the channels that the track has. `phase` runs from 0 to 1 over the clip.
    void Sample(float phase, PartPose& pose) const;
};

class AnimationClip;

/// A clip, or null. As a field it is the clip's asset path.
using AnimationClipRef = std::shared_ptr<const AnimationClip>;

/// Keyframed motion of named parts. The file format is in docs/animation.md.
class AnimationClip {
public:
    /// Read once and kept. Bad data throws `DataError`.
    static AnimationClipRef Load(std::string_view path);

    /// The asset path.
    const std::string& Name() const { return _name; }
    float Length() const { return _length; }
    bool IsLooping() const { return _isLooping; }
    const std::vector<ClipTrack>& Tracks() const { return _tracks; }

    /// Where in the clip it is after running through it `cycles` times: a loop wraps and any other clip holds.
    float PhaseAt(float cycles) const { return _isLooping ? cycles - std::floor(cycles) : Clamp01(cycles); }

private:
    friend struct FieldCodec<AnimationClip>;

    std::string _name;
    float _length = 1;
    bool _isLooping = false;
    std::vector<ClipTrack> _tracks;
};

template <>
struct FieldCodec<AnimationClip> {
    static void Read(const DataCursor& at, AnimationClip& clip);
};

template <>
struct FieldCodec<AnimationClipRef> {
    static void Read(const DataCursor& at, AnimationClipRef& clip);
};

}  // namespace fb
