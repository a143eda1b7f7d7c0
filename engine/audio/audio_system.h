#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_device.h"
#include "engine/core/service.h"

namespace fb {

class AudioSource;

/// What a source is routed through. `MASTER` has no volume but the master volume, which applies to all three.
enum class MixerGroup { MASTER, SOUND, MUSIC };
const EnumNames& NamesOf(MixerGroup);

/// The mixer and the listener, who stands on the ground at the centre of the view.
class AudioSystem : public Service<AudioSystem> {
public:
    /// The mixer setting at which a group passes its sources unchanged. A group starts there.
    static constexpr float kFullDecibels = 20;
    static constexpr float kSilentDecibels = -80;

    static float MasterVolume() { return Get()._masterVolume; }
    static void SetMasterVolume(float volume) { Get()._masterVolume = volume; }

    /// The mixer's parameters are "SoundVolume" and "MusicVolume", in decibels. Any other name throws.
    static float MixerParameter(std::string_view name);
    static void SetMixerParameter(std::string_view name, float decibels);

    /// While the listener is paused every source stands still, and still counts as playing.
    static bool IsPaused() { return Get()._isPaused; }
    static void SetPaused(bool isPaused);

    /// Replaces the null back end that the engine starts with. Call it before anything plays.
    static void SetDevice(std::unique_ptr<AudioDevice> device);
    static const std::vector<AudioSource*>& PlayingSources() { return Get()._playing; }

    /// Sound runs in real time.
    void Update();

private:
    friend class AudioClip;
    friend class AudioSource;

    float& Parameter(std::string_view name);
    float GainOf(MixerGroup group) const;
    /// Counts a start of this clip in the current frame and answers how many there have been.
    int CountStart(const AudioClip* clip);

    std::unique_ptr<AudioDevice> _device = std::make_unique<AudioDevice>();
    std::map<std::string, AudioClipRef> _clips;
    std::vector<AudioSource*> _playing;
    std::vector<std::pair<const AudioClip*, int>> _startsThisFrame;
    int64_t _startsFrame = -1;
    float _masterVolume = 1;
    float _soundDecibels = kFullDecibels;
    float _musicDecibels = kFullDecibels;
    bool _isPaused = false;
};

}  // namespace fb
