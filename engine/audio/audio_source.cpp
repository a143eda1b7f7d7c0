#include "engine/audio/audio_source.h"

#include <cmath>

#include "engine/camera/camera.h"
#include "engine/scene/scene_object.h"

namespace fb {
namespace {

constexpr float kLowestPitch = 0.05f;
/// How far to the side of the listener a sound is panned the most, and how much that is.
constexpr float kPanDistance = 18;
constexpr float kWidestPan = 0.7f;

}  // namespace

void AudioSource::ListFields(Fields& fields) {
    fields("clip", clip)("volume", volume)("pitch", pitch)("loop", loop)("mute", mute)("playOnEnable", playOnEnable);
    fields("spatialBlend", spatialBlend)("minDistance", minDistance)("maxDistance", maxDistance)("group", group);
}

void AudioSource::OnEnable() {
    if (playOnEnable) Play();
}

void AudioSource::Play() {
    if (!clip || !IsActiveAndEnabled()) return Stop();
    if (!IsPlaying()) AudioSystem::Get()._playing.push_back(this);
    StartVoice();
}

void AudioSource::Stop() {
    AudioSystem& system = AudioSystem::Get();
    system._device->Stop(_voice);
    if (IsPlaying()) std::erase(system._playing, this);
    _playingClip = nullptr;
}

void AudioSource::StartVoice() {
    AudioDevice& device = *AudioSystem::Get()._device;
    device.Stop(_voice);
    _playingClip = clip;
    // Copies of one clip that start together add up in step, to a wall of sound: each later one is softer.
    _crowdGain = clip && !loop ? 1 / std::sqrt(static_cast<float>(AudioSystem::Get().CountStart(clip.get()))) : 1;
    _playedSeconds = 0;
    _mix = Mix();
    _voice = clip ? device.Start(clip, _mix) : AudioDevice::kNoVoice;
}

void AudioSource::Advance(float seconds) {
    if (loop && clip != _playingClip) return StartVoice();

    if (const VoiceMix mix = Mix(); mix != _mix) {
        _mix = mix;
        AudioSystem::Get()._device->Adjust(_voice, mix);
    }
    _playedSeconds += seconds * _mix.pitch;
    if (loop) {
        _playedSeconds = std::fmod(_playedSeconds, _playingClip->Length());
    } else if (_playedSeconds >= _playingClip->Length()) {
        _playingClip = nullptr;  // The voice runs out by itself.
    }
}

VoiceMix AudioSource::Mix() const {
    VoiceMix mix{mute ? 0 : volume * _crowdGain * AudioSystem::Get().GainOf(group), std::max(pitch, kLowestPitch), 0,
                 loop};
    if (spatialBlend > 0) {
        const Camera& camera = *Camera::Main();
        const Vec3 offset = Object()->Position() - camera.GroundFocus();
        const float nearness = 1 - InverseLerp(minDistance, maxDistance, Length(offset));
        mix.gain *= Lerp(1.f, nearness * nearness, spatialBlend);
        mix.pan = spatialBlend * kWidestPan * std::clamp(Dot(offset, camera.Right()) / kPanDistance, -1.f, 1.f);
    }
    return mix;
}

}  // namespace fb
