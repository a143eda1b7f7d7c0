/*
 * Implements the audio device on OpenAL, either on the default output or on a loopback device
 * whose samples the caller fetches with `Capture`. Sounds share a fixed array of sources, and a
 * voice number leads to its source by its remainder. Each new sound gets a higher number, so a
 * number whose source has been reused is recognised as stale and ignored. Sample data is uploaded
 * the first time a clip starts and kept until the device is destroyed.
 */
#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_device.h"
#include "engine/core/log.h"

namespace fb {
namespace {

using DevicePointer = std::unique_ptr<ALCdevice, decltype(&alcCloseDevice)>;

/// Plays through OpenAL Soft, on a fixed set of sources and through its output limiter.
class OpenAlDevice final : public AudioDevice {
public:
    /// Null when the device is missing or gives no context.
    static std::unique_ptr<AudioDevice> Create(ALCdevice* opened, std::vector<ALCint> attributes) {
        if (!opened) return nullptr;
        // Ownership is taken before the context is created, so a failure there still closes the
        // device.
        DevicePointer device(opened, alcCloseDevice);
        // The closing 0 ends the attribute list for OpenAL, so callers pass bare pairs without a
        // terminator.
        attributes.insert(attributes.end(), {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, ALC_HRTF_SOFT, ALC_FALSE, 0});
        ALCcontext* context = alcCreateContext(opened, attributes.data());
        return context ? std::make_unique<OpenAlDevice>(std::move(device), context) : nullptr;
    }

    OpenAlDevice(DevicePointer device, ALCcontext* context) : _device(std::move(device)), _context(context) {
        alcMakeContextCurrent(_context);
        // OpenAL's own distance attenuation is off: a source's position only sets its direction,
        // and loudness comes from the mix's gain alone.
        alDistanceModel(AL_NONE);
        alListenerf(AL_GAIN, kHeadroom);
        for (Channel& channel : _channels) {
            alGenSources(1, &channel.source);
            // OpenAL caps a source's gain at 1 by default, which would cut off volumes above that.
            alSourcef(channel.source, AL_MAX_GAIN, kMaxGain);
        }
    }

    ~OpenAlDevice() override {
        // Sources go before buffers, since OpenAL refuses to delete a buffer that is still
        // attached to a source.
        for (const Channel& channel : _channels) alDeleteSources(1, &channel.source);
        for (const auto& [clip, buffer] : _buffers) alDeleteBuffers(1, &buffer);
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(_context);
    }

    Voice Start(const std::shared_ptr<const AudioClip>& clip, const VoiceMix& mix) override {
        // Each source is tried at most once, beginning after the last number used. Numbers that
        // fall on a busy source are skipped for good. A playing sound is never cut off for a new
        // one: with all 192 busy, the new one gets no voice.
        for (std::size_t tried = 0; tried < _channels.size(); ++tried) {
            Channel& channel = ChannelOf(++_lastVoice);
            ALint state = AL_STOPPED;
            alGetSourcei(channel.source, AL_SOURCE_STATE, &state);
            if (state == AL_PLAYING) continue;

            // The number must be stored before `Adjust`, which ignores voices that are not
            // current. Adjusting before playing makes the sound begin with the right gain and
            // direction.
            channel.voice = _lastVoice;
            alSourcei(channel.source, AL_BUFFER, static_cast<ALint>(BufferOf(clip)));
            Adjust(channel.voice, mix);
            alSourcePlay(channel.source);
            return channel.voice;
        }
        return kNoVoice;
    }

    void Adjust(Voice voice, const VoiceMix& mix) override {
        if (!IsCurrent(voice)) return;
        const ALuint source = ChannelOf(voice).source;
        // Pan becomes an angle in front of the listener, who looks along -z. A pan of 0 gives the
        // position (0, 0, -1), and a pan of 1 gives 0.52 radians, about 30 degrees to the right,
        // or roughly (0.50, 0, -0.87).
        const float angle = std::clamp(mix.pan, -1.0f, 1.0f) * kSpeakerRadians;
        alSourcef(source, AL_GAIN, std::clamp(mix.gain, 0.0f, kMaxGain));
        alSourcef(source, AL_PITCH, mix.pitch);
        alSource3f(source, AL_POSITION, std::sin(angle), 0, -std::cos(angle));
        alSourcei(source, AL_LOOPING, mix.loop);
    }

    void Stop(Voice voice) override {
        if (IsCurrent(voice)) alSourceStop(ChannelOf(voice).source);
    }

    void SetPaused(bool isPaused) override {
        // This halts the whole device instead of single sources, so that each voice resumes where
        // it stood.
        isPaused ? alcDevicePauseSOFT(_device.get()) : alcDeviceResumeSOFT(_device.get());
    }

    void Capture(std::span<float> samples) override {
        // The samples are interleaved stereo and OpenAL counts frames, so a span of 960 floats
        // asks for 480. This works only on a loopback device, as `OpenOffline` creates.
        alcRenderSamplesSOFT(_device.get(), samples.data(), static_cast<ALCsizei>(samples.size() / 2));
    }

private:
    static constexpr float kMaxGain = 4;
    /// Leaves the limiter idle through a level's loudest moments, which it would otherwise flatten onto full scale.
    static constexpr float kHeadroom = 0.7f;
    static constexpr float kSpeakerRadians = 0.52f;
    static constexpr std::size_t kChannels = 192;

    struct Channel {
        ALuint source = 0;
        Voice voice = kNoVoice;
    };

    Channel& ChannelOf(Voice voice) { return _channels[voice % kChannels]; }
    // With 192 channels, voices 193 and 385 both fall on channel 1. Once 385 has started there,
    // `Adjust` and `Stop` do nothing for 193 and so cannot disturb the newer sound.
    bool IsCurrent(Voice voice) { return voice != kNoVoice && ChannelOf(voice).voice == voice; }

    ALuint BufferOf(const std::shared_ptr<const AudioClip>& clip) {
        // The map's key shares ownership of the clip. The clip therefore outlives its buffer, and
        // no later clip can turn up at the same address and be given the wrong sound.
        const auto [entry, isNew] = _buffers.try_emplace(clip);
        if (isNew) {
            const std::span samples = clip->Samples();
            alGenBuffers(1, &entry->second);
            alBufferData(entry->second, AL_FORMAT_MONO16, samples.data(), static_cast<ALsizei>(samples.size_bytes()),
                         clip->SampleRate());
        }
        return entry->second;
    }

    // The destructor's body destroys the context, and only afterwards does this member close the
    // device, the order that OpenAL requires.
    DevicePointer _device;
    ALCcontext* _context;
    std::array<Channel, kChannels> _channels;
    std::map<std::shared_ptr<const AudioClip>, ALuint> _buffers;
    Voice _lastVoice = kNoVoice;
};

/// The system's sound libraries print a page of complaints when there is no device, where one line of ours will do.
ALCdevice* OpenDefaultQuietly() {
    const int original = dup(STDERR_FILENO);
    const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
    // Standard error is redirected only if it could be saved first, as there would be no way back
    // otherwise. The redirection holds for the whole process, so output from other threads is lost
    // too while the device opens.
    if (original >= 0) dup2(nowhere, STDERR_FILENO);
    ALCdevice* device = alcOpenDevice(nullptr);
    dup2(original, STDERR_FILENO);
    close(original);
    close(nowhere);
    return device;
}

}  // namespace

std::unique_ptr<AudioDevice> AudioDevice::Open() {
    if (auto device = OpenAlDevice::Create(OpenDefaultQuietly(), {})) return device;
    Log::Warning("No sound device was found: playing without sound");
    return std::make_unique<AudioDevice>();
}

std::unique_ptr<AudioDevice> AudioDevice::OpenOffline(int sampleRate) {
    auto device = OpenAlDevice::Create(
        alcLoopbackOpenDeviceSOFT(nullptr),
        {ALC_FREQUENCY, sampleRate, ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT});
    if (!device) throw std::runtime_error("cannot open an offline sound device");
    return device;
}

}  // namespace fb
