/*
 * Lends out audio sources and reuses those that have finished. `Play` first sweeps finished
 * sources from the list in use into the idle queue, then takes an idle one or creates another.
 * Queries search only the list in use, while `Stop` goes through the whole audio system.
 */
#include "services/audio/audio_source_pool.h"

#include "engine/scene/scene_object.h"
#include "engine/time/clock.h"

namespace fb {

AudioSourcePool::AudioSourcePool(SceneObject* parent, MixerGroup group) : _parent(parent), _group(group) {}

AudioSource* AudioSourcePool::Play(AudioClipRef clip, bool loop) {
    // The exchange stores the current frame and compares the previous one, so several sounds in
    // one frame cause a single sweep. The initial -1 lets the first call sweep too.
    if (std::exchange(_lastCheckFrame, Time::Frame()) != Time::Frame()) CheckInUse();
    AudioSource* source = TakeSource();
    _inuse.push_back(source);
    source->clip = std::move(clip);
    source->loop = loop;
    source->Play();
    return source;
}

AudioSource* AudioSourcePool::TakeSource() {
    while (!_audioSources.empty()) {
        AudioSource* source = _audioSources.front();
        _audioSources.pop_front();
        // An idle source may have been destroyed with its object. Its null handle is dropped and
        // the next one tried.
        if (source) return source;
    }
    auto* source = SceneObject::Create("audio Source", _parent)->Add<AudioSource>();
    source->group = _group;
    return source;
}

void AudioSourcePool::Stop(const AudioClipRef& clip) {
    // Works on a copy, so the loop holds even if stopping a source changes the system's list.
    for (AudioSource* source : std::vector(AudioSystem::PlayingSources()))
        if (source->clip == clip) source->Stop();
}

void AudioSourcePool::CheckInUse() {
    // Nothing is taken back during a pause, so a source that is merely held is not given to
    // another clip.
    if (AudioSystem::IsPaused()) return;
    _inuse.remove_if([this](const Handle<AudioSource>& source) {
        const bool hasFinished = source && !source->IsPlaying();
        if (hasFinished) _audioSources.push_back(source);
        return hasFinished;
    });
}

AudioSource* AudioSourcePool::GetInUse(const AudioClipRef& clip) const {
    for (AudioSource* source : _inuse)
        if (source && source->clip == clip) return source;
    return nullptr;
}

bool AudioSourcePool::IsPlaying(const AudioClipRef& clip) const {
    const AudioSource* source = GetInUse(clip);
    return source && source->IsPlaying();
}

bool AudioSourcePool::IsMute(const AudioClipRef& clip) const {
    const AudioSource* source = GetInUse(clip);
    return source && source->mute;
}

}  // namespace fb
