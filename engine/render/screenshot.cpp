/*
 * Fills, combines and saves pictures whose rows are packed without padding.
 */
#include "engine/render/screenshot.h"

#include <stb_image_write.h>

#include <algorithm>
#include <stdexcept>

namespace fb {

Screenshot::Screenshot(glm::ivec2 size, std::uint8_t grey) : size(size), pixels(size.x * size.y * kChannels, grey) {}

void Screenshot::Paste(const Screenshot& other, glm::ivec2 topLeft) {
    for (int row = 0; row < other.size.y; ++row) {
        // Rows are copied one by one, as the two widths may differ. In a picture 100 wide, pixel
        // (10, 2) starts at byte (2 * 100 + 10) * 3 = 630.
        std::copy_n(other.At({0, row}), other.size.x * kChannels,
                    &pixels[((topLeft.y + row) * size.x + topLeft.x) * kChannels]);
    }
}

void Screenshot::SavePng(const std::filesystem::path& file) const {
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
    if (!stbi_write_png(file.c_str(), size.x, size.y, kChannels, pixels.data(), size.x * kChannels)) {
        throw std::runtime_error("Cannot write " + file.string());
    }
}

}  // namespace fb
