/*
 * Copies pictures into one sheet from left to right along a shelf, and opens a new shelf below
 * when the row is full. Only the lowest shelf takes pictures, so it can still become taller
 * without touching others.
 */
#include "engine/ui/art/atlas.h"

#include <algorithm>
#include <stdexcept>

namespace fb {

namespace {
constexpr int kRowsPerGrowth = 256;
}

Atlas::Atlas(int width, int channels, int gap) : _sheet{width, kRowsPerGrowth, channels, {}}, _gap(gap) {
    _sheet.pixels.resize(size_t(_sheet.width) * _sheet.height * channels);
}

AtlasRegion Atlas::Add(const Bitmap& picture) {
    const int width = picture.width + 2 * _gap;
    if (width > _sheet.width) throw std::length_error("A picture is wider than its atlas");
    if (_shelfUsed + width > _sheet.width) {
        _shelfTop += _shelfHeight;
        _shelfHeight = _shelfUsed = 0;
    }
    _shelfHeight = std::max(_shelfHeight, picture.height + 2 * _gap);
    while (_shelfTop + _shelfHeight > _sheet.height) _sheet.height += kRowsPerGrowth;
    // The width never changes, so new rows are appended as zeros and earlier pixels and regions
    // keep their places.
    _sheet.pixels.resize(size_t(_sheet.width) * _sheet.height * _sheet.channels);

    const int left = _shelfUsed + _gap;
    const int top = _shelfTop + _gap;
    const size_t rowBytes = size_t(picture.width) * _sheet.channels;
    for (int row = 0; row < picture.height; ++row) {
        std::copy_n(picture.pixels.begin() + row * rowBytes, rowBytes,
                    _sheet.pixels.begin() + (size_t(top + row) * _sheet.width + left) * _sheet.channels);
    }
    // Both gaps are counted: with a gap of 12, a picture 100 wide uses 124.
    _shelfUsed += width;
    ++_revision;
    return {Vec2(left, top), Vec2(picture.width, picture.height)};
}

}  // namespace fb
