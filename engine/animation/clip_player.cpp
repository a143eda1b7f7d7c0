/*
 * Advances one clip and poses the parts from it. `Play` chooses the clip and keeps the last pose
 * to fade from; `Animate` then moves the phase on, samples into `_pose`, blends the kept pose in
 * and applies the result. Time runs on unseen, but most of the posing is skipped.
 */
#include "engine/animation/clip_player.h"

namespace fb {

void ClipPlayer::ListFields(Fields& fields) {
    fields("clip", clip)("speed", speed)("fadeSeconds", fadeSeconds)("boundingRadius", boundingRadius);
}

// Already playing here means that `Play` was called while disabled, and that choice wins over
// `clip`.
void ClipPlayer::OnEnable() {
    Animated::OnEnable();
    if (!_isPlaying) Play(clip);
}

void ClipPlayer::OnDisable() {
    Animated::OnDisable();
    _isPlaying = false;
    // With no current clip, the next `Play` starts without a fade.
    _current = nullptr;
    _pose.clear();
}

void ClipPlayer::AddClip(AnimationClipRef added, std::string name) {
    std::erase_if(_clips, [&](const NamedClip& entry) { return entry.name == name; });
    _clips.push_back({std::move(name), std::move(added)});
}

void ClipPlayer::RemoveClip(std::string_view name) {
    if (Named(name) == _current) Stop();
    std::erase_if(_clips, [&](const NamedClip& entry) { return entry.name == name; });
}

void ClipPlayer::RemoveAllClips() {
    Stop();
    _clips.clear();
}

AnimationClipRef ClipPlayer::Named(std::string_view name) const {
    const auto entry = std::ranges::find(_clips, name, &NamedClip::name);
    return entry == _clips.end() ? nullptr : entry->clip;
}

bool ClipPlayer::Play(std::string_view name) {
    const AnimationClipRef named = Named(name);
    Play(named);
    return named != nullptr;
}

void ClipPlayer::Play(AnimationClipRef next) {
    if (!next || (_isPlaying && next == _current)) return;
    // A restart does not fade, or quick recoils would be smoothed away.
    if (next != _current) {
        _fadingPose = _pose;
        _fadeSecondsLeft = _current ? fadeSeconds : 0;
    }
    _current = std::move(next);
    _cycles = 0;
    _isPlaying = true;
    _isPoseDue = true;
}

void ClipPlayer::Animate(float seconds) {
    if (!_isPlaying) return;
    _cycles = _current->PhaseAt(_cycles + seconds * speed / _current->Length());
    _isPlaying = _current->IsLooping() || _cycles < 1;

    const bool isSeen = AnimationSystem::Get().IsSeen(*Object(), boundingRadius);
    // Out of sight the fade is dropped, so that no old pose is blended in later. A clip that ends
    // drops it too, and lands exactly on its last pose.
    _fadeSecondsLeft = isSeen && _isPlaying ? _fadeSecondsLeft - seconds : 0;
    if (!isSeen && _isPlaying && !_isPoseDue) return;
    _isPoseDue = false;

    _pose.clear();
    _skeleton.Sample(*_current, _cycles, _pose);
    // The old pose's share shrinks: with 0.075 of 0.1 seconds left it is 75%.
    if (_fadeSecondsLeft > 0) Skeleton::Blend(_pose, _fadingPose, InverseLerp(0, fadeSeconds, _fadeSecondsLeft));
    _skeleton.Apply(_pose);
}

}  // namespace fb
