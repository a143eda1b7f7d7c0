/*
 * Decodes WAV bytes into samples and shares the clips by name. The constructor finds the format
 * and data chunks as views into the bytes and copies the samples out, so the bytes are not needed
 * afterwards. `Load` keeps its clips in the `AudioSystem`, and the field codec goes through it.
 */
#include "engine/audio/audio_clip.h"

#include <fmt/core.h>

#include <fstream>

#include "engine/audio/audio_system.h"
#include "engine/core/assets.h"

namespace fb {
namespace {

uint32_t LittleEndian(std::string_view bytes, size_t offset, size_t size) {
    uint32_t value = 0;
    // Works the same on any machine: the bytes 44 AC in hex give AC44, or 44100. The cast to
    // unsigned stops high bytes from spreading their sign.
    for (size_t i = 0; i < size; ++i) value |= uint32_t{static_cast<uint8_t>(bytes[offset + i])} << (8 * i);
    return value;
}

/// The contents of a WAV file's chunk; empty when it is missing or cut short.
std::string_view FindChunk(std::string_view file, std::string_view id) {
    constexpr size_t kFileHeaderSize = 12, kChunkHeaderSize = 8;
    if (file.size() < kFileHeaderSize || !file.starts_with("RIFF") || file.substr(8, 4) != "WAVE") return {};
    for (size_t at = kFileHeaderSize; at + kChunkHeaderSize <= file.size();) {
        const size_t size = LittleEndian(file, at + 4, 4);
        const std::string_view contents = file.substr(at + kChunkHeaderSize, size);
        // `substr` shortens what runs past the end, which shows that the chunk is cut off.
        if (contents.size() < size) break;
        if (file.substr(at, 4) == id) return contents;
        // Chunks are padded to an even size: one of 5 bytes takes 8 + 5 + 1 = 14.
        at += kChunkHeaderSize + size + size % 2;
    }
    return {};
}

/// 0 unless the format chunk says uncompressed, mono and 16 bits.
int SampleRateOf(std::string_view format) {
    constexpr size_t kEncodingAt = 0, kChannelsAt = 2, kRateAt = 4, kBitsAt = 14, kSize = 16;
    const bool isSupported = format.size() >= kSize && LittleEndian(format, kEncodingAt, 2) == 1 &&
                             LittleEndian(format, kChannelsAt, 2) == 1 && LittleEndian(format, kBitsAt, 2) == 16;
    return isSupported ? static_cast<int>(LittleEndian(format, kRateAt, 4)) : 0;
}

}  // namespace

AudioClip::AudioClip(std::string name, std::string_view wavBytes)
    : _name(std::move(name)), _sampleRate(SampleRateOf(FindChunk(wavBytes, "fmt "))) {
    const std::string_view data = FindChunk(wavBytes, "data");
    _samples.resize(data.size() / 2);
    // A missing chunk ends up here as well, as a rate of 0 or no samples. `Length` divides by the
    // rate, so 0 must not pass.
    if (_sampleRate <= 0 || _samples.empty()) throw DataError(_name + ": expected a 16-bit mono WAV file");
    for (size_t i = 0; i < _samples.size(); ++i) _samples[i] = static_cast<int16_t>(LittleEndian(data, 2 * i, 2));
}

AudioClipRef AudioClip::Load(std::string_view name) {
    // A failed load leaves a null entry behind, so the next call tries the file again.
    AudioClipRef& clip = AudioSystem::Get()._clips[std::string(name)];
    if (!clip) {
        std::ifstream file(Assets::FileOf(name), std::ios::binary);
        if (!file) throw DataError(fmt::format("{}: the file is missing or cannot be read", name));
        clip = std::make_shared<AudioClip>(std::string(name), std::string(std::istreambuf_iterator<char>(file), {}));
    }
    return clip;
}

void FieldCodec<AudioClipRef>::Read(const DataCursor& at, AudioClipRef& clip) {
    if (at.data.IsNull()) return clip.reset();
    const std::string& name = at.Text();
    try {
        clip = AudioClip::Load(name);
    } catch (const DataError& error) {
        at.Fail(error.what());
    }
}

}  // namespace fb
