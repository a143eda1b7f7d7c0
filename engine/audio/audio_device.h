#pragma once

#include <cstdint>
#include <memory>
#include <span>

namespace fb {

class AudioClip;

/// How one playing sound is heard.
struct VoiceMix {
    float gain = 1;
    float pitch = 1;
    float pan = 0;  ///< From -1, left, to 1, right.
    bool loop = false;

    bool operator==(const VoiceMix&) const = default;
};

/// Where sound goes. This base is the null back end, which takes everything and plays nothing.
/// Nothing is read back from a device, so the game runs the same with and without one.
class AudioDevice {
public:
    /// Names one play. It may be used after that play has ended, and then does nothing.
    using Voice = std::uint64_t;
    static constexpr Voice kNoVoice = 0;

    virtual ~AudioDevice() = default;

    /// The system's default output, or the null back end, with a line in the log, when there is none.
    static std::unique_ptr<AudioDevice> Open();
    /// The same mixer and limiter with no output of its own, to be read through `Capture`.
    static std::unique_ptr<AudioDevice> OpenOffline(int sampleRate);

    virtual Voice Start(const std::shared_ptr<const AudioClip>&, const VoiceMix&) { return kNoVoice; }
    virtual void Adjust(Voice, const VoiceMix&) {}
    virtual void Stop(Voice) {}
    virtual void SetPaused(bool) {}
    /// Offline only: mixes the next samples, left and right interleaved.
    virtual void Capture(std::span<float>) {}
};

}  // namespace fb
