#pragma once

#include "engine/audio/audio_system.h"
#include "engine/scene/component.h"

namespace fb {

/// Plays one clip at a time. Its fields may be changed while it plays; a loop then also changes over to a new `clip`.
/// Disabling it stops it.
class AudioSource : public Component {
public:
    AudioClipRef clip;
    float volume = 1;  ///< May exceed 1: the output is limited.
    float pitch = 1;
    bool loop = false;
    bool mute = false;
    bool playOnEnable = false;
    float spatialBlend = 0;  ///< 0 is flat; at 1 it is heard from where its object is.
    float minDistance = 12;  ///< Up to here from the centre of the view it has its full volume.
    float maxDistance = 60;  ///< From here on it is silent.
    MixerGroup group = MixerGroup::MASTER;

    /// Starts from the beginning, cutting off what it was playing. Without a clip, or while inactive, it only stops.
    /// The n-th play of one clip in a frame is heard at 1/√n of its volume, so that a volley does not add up to a wall.
    void Play();
    void Stop();
    /// Goes by the engine's clock, so it answers the same with and without a sound device.
    bool IsPlaying() const { return _playingClip != nullptr; }

    void ListFields(Fields& fields) override;

private:
    friend class AudioSystem;

    void OnEnable() override;
    void OnDisable() override { Stop(); }

    void StartVoice();
    void Advance(float seconds);
    VoiceMix Mix() const;

    AudioClipRef _playingClip;
    float _playedSeconds = 0;
    AudioDevice::Voice _voice = AudioDevice::kNoVoice;
    VoiceMix _mix;
    float _crowdGain = 1;
};

}  // namespace fb
