#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/math.h"

namespace fb {

/// Pixels in rows from the top, `channels` bytes each.
struct Bitmap {
    int width = 0;
    int height = 0;
    int channels = 1;
    std::vector<uint8_t> pixels;
};

/// Where a picture lies in an atlas, in pixels, so that it stays true when the atlas grows.
struct AtlasRegion {
    Vec2 topLeft{0};
    Vec2 size{0};
};

/// Packs small pictures into one large one, shelf by shelf, and grows downwards when it is full.
class Atlas {
public:
    /// `gap` pixels stay empty around each picture, so that filtering never mixes neighbours.
    Atlas(int width, int channels, int gap);

    AtlasRegion Add(const Bitmap& picture);
    const Bitmap& Sheet() const { return _sheet; }
    /// Changes whenever the sheet does.
    int Revision() const { return _revision; }

private:
    Bitmap _sheet;
    int _gap;
    int _shelfTop = 0;
    int _shelfHeight = 0;
    int _shelfUsed = 0;
    int _revision = 0;
};

}  // namespace fb
