#pragma once

#include <cstdint>
#include <deque>
#include <list>

#include "engine/audio/audio_source.h"

namespace fb {

/// Audio sources for short sounds. It grows whenever none has finished.
class AudioSourcePool {
public:
    AudioSourcePool() = default;
    /// The sources become children of `parent`.
    AudioSourcePool(SceneObject* parent, MixerGroup group);

    AudioSource* Play(AudioClipRef clip, bool loop);
    /// Stops every source that plays the clip, also those that are not the pool's.
    static void Stop(const AudioClipRef& clip);
    /// Takes back the sources that have finished.
    void CheckInUse();

    /// The first source handed out for that clip, or null.
    AudioSource* GetInUse(const AudioClipRef& clip) const;
    bool IsPlaying(const AudioClipRef& clip) const;
    bool IsMute(const AudioClipRef& clip) const;

private:
    AudioSource* TakeSource();

    Handle<SceneObject> _parent;
    MixerGroup _group = MixerGroup::SOUND;
    std::deque<Handle<AudioSource>> _audioSources;
    std::list<Handle<AudioSource>> _inuse;
    int64_t _lastCheckFrame = -1;
};

}  // namespace fb
