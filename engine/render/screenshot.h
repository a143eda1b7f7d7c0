#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include <glm/vec2.hpp>

namespace fb {

/// A drawn frame in main memory.
struct Screenshot {
    static constexpr int kChannels = 3;

    glm::ivec2 size{0, 0};
    /// Red, green and blue, in rows from the top.
    std::vector<std::uint8_t> pixels;

    Screenshot() = default;
    explicit Screenshot(glm::ivec2 size, std::uint8_t grey = 0);

    const std::uint8_t* At(glm::ivec2 pixel) const { return &pixels[(pixel.y * size.x + pixel.x) * kChannels]; }
    /// `other` must fit.
    void Paste(const Screenshot& other, glm::ivec2 topLeft);
    /// Makes the folder if need be, and throws when the file cannot be written.
    void SavePng(const std::filesystem::path& file) const;
};

}  // namespace fb
