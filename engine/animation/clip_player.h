#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animation_system.h"

namespace fb {

/// Plays one clip at a time, fading briefly from the pose before. Made for crowds: where nobody sees it, it poses the
/// parts only as a clip begins and ends, which keeps a muzzle or a hand about where it belongs.
class ClipPlayer : public Animated {
public:
    AnimationClipRef clip;  ///< Played whenever the player is enabled, unless another was asked for.
    float speed = 1;
    float fadeSeconds = 0.1f;
    float boundingRadius = 5;  ///< Around the object; it must hold the parts and their shadows.

    /// Makes a clip playable by name, in place of any that had the name.
    void AddClip(AnimationClipRef added, std::string name);
    /// Stops the clip too, if it is playing.
    void RemoveClip(std::string_view name);
    void RemoveAllClips();
    bool HasClip(std::string_view name) const { return Named(name) != nullptr; }

    /// False, and nothing changes, when no clip has that name.
    bool Play(std::string_view name);
    /// The clip that is playing goes on; any other, or one that has ended, starts from its beginning.
    void Play(AnimationClipRef next);
    /// Holds the pose. The next `Play` starts from the beginning.
    void Stop() { _isPlaying = false; }
    bool IsPlaying() const { return _isPlaying; }
    /// The clip that is playing or whose pose is held, or null.
    const AnimationClipRef& CurrentClip() const { return _current; }

    void ListFields(Fields& fields) override;

private:
    struct NamedClip {
        std::string name;
        AnimationClipRef clip;
    };

    void OnEnable() override;
    void OnDisable() override;
    void Animate(float seconds) override;

    AnimationClipRef Named(std::string_view name) const;

    std::vector<NamedClip> _clips;
    AnimationClipRef _current;
    SkeletonPose _pose;
    SkeletonPose _fadingPose;
    float _cycles = 0;
    float _fadeSecondsLeft = 0;
    bool _isPlaying = false;
    bool _isPoseDue = false;
};

}  // namespace fb
