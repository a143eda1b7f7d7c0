/*
 * Converts the mixer's decibel settings into linear gains, counts how often a clip starts within
 * one frame and moves the playing sources along. The static functions reach the one instance
 * through `Get()`, and both reading and writing a setting go through `Parameter`, so an unknown
 * name fails alike in either. `Update` advances each playing source by real time and then drops
 * those that have ended.
 */
#include "engine/audio/audio_system.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/audio/audio_source.h"
#include "engine/time/clock.h"

namespace fb {

const EnumNames& NamesOf(MixerGroup) {
    static const EnumNames names{
        {MixerGroup::MASTER, "MASTER"}, {MixerGroup::SOUND, "SOUND"}, {MixerGroup::MUSIC, "MUSIC"}};
    return names;
}

float AudioSystem::MixerParameter(std::string_view name) { return Get().Parameter(name); }

void AudioSystem::SetMixerParameter(std::string_view name, float decibels) { Get().Parameter(name) = decibels; }

float& AudioSystem::Parameter(std::string_view name) {
    if (name == "SoundVolume") return _soundDecibels;
    if (name == "MusicVolume") return _musicDecibels;
    throw std::invalid_argument(fmt::format("The mixer has no parameter \"{}\"", name));
}

float AudioSystem::GainOf(MixerGroup group) const {
    if (group == MixerGroup::MASTER) return _masterVolume;
    const float decibels = group == MixerGroup::SOUND ? _soundDecibels : _musicDecibels;
    // At 20 dB the gain is the master volume itself, at 0 dB a tenth of it. At -80 dB and below it
    // is exactly 0, where the formula would still leave a trace.
    return decibels <= kSilentDecibels ? 0 : _masterVolume * std::pow(10.f, (decibels - kFullDecibels) / 20);
}

int AudioSystem::CountStart(const AudioClip* clip) {
    // The counts are cleared by the first start in a new frame, so nothing needs to reset them
    // between frames.
    if (_startsFrame != Time::Frame()) {
        _startsFrame = Time::Frame();
        _startsThisFrame.clear();
    }
    const auto found = std::ranges::find(_startsThisFrame, clip, &std::pair<const AudioClip*, int>::first);
    if (found != _startsThisFrame.end()) return ++found->second;
    _startsThisFrame.emplace_back(clip, 1);
    return 1;
}

void AudioSystem::SetPaused(bool isPaused) {
    Get()._isPaused = isPaused;
    Get()._device->SetPaused(isPaused);
}

void AudioSystem::SetDevice(std::unique_ptr<AudioDevice> device) { Get()._device = std::move(device); }

void AudioSystem::Update() {
    if (_isPaused) return;
    for (AudioSource* source : _playing) source->Advance(Time::RealDelta());
    // Removal waits until the loop is over, because erasing inside it would invalidate its
    // iterators.
    std::erase_if(_playing, [](const AudioSource* source) { return !source->IsPlaying(); });
}

}  // namespace fb
