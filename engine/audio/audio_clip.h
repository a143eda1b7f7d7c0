#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/fields.h"

namespace fb {

class AudioClip;

/// A clip, or null. As a field it is the clip's name. Equal names give equal pointers.
using AudioClipRef = std::shared_ptr<const AudioClip>;

/// A recorded sound, 16-bit and mono. Its name is its file among the assets, such as "Sounds/CHARGE.wav".
class AudioClip {
public:
    /// Throws `DataError` when the bytes are not such a file.
    AudioClip(std::string name, std::string_view wavBytes);

    /// Read once and kept. Throws `DataError` when the file is missing or malformed.
    static AudioClipRef Load(std::string_view name);

    const std::string& Name() const { return _name; }
    /// In seconds, at pitch 1.
    float Length() const { return static_cast<float>(_samples.size()) / static_cast<float>(_sampleRate); }
    int SampleRate() const { return _sampleRate; }
    std::span<const int16_t> Samples() const { return _samples; }

private:
    std::string _name;
    int _sampleRate = 0;
    std::vector<int16_t> _samples;
};

template <>
struct FieldCodec<AudioClipRef> {
    static void Read(const DataCursor& at, AudioClipRef& clip);
};

}  // namespace fb
