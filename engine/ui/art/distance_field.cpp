/*
 * Builds a signed distance field from a coverage picture. Two grids hold squared distances, one to
 * the nearest ink and one to the nearest paper. Each is spread along the columns and then along
 * the rows, which adds the vertical and horizontal squares. The difference of their roots is
 * scaled by the spread and stored as a byte.
 */
#include "engine/ui/art/distance_field.h"

#include <algorithm>
#include <cmath>

namespace fb {

namespace {

// Large but finite, because subtracting two infinities in `crossing` would give NaN.
constexpr float kFar = 1e9f;

/// Replaces each value along one line by the least (value + squared distance) of the line: the lower envelope of
/// parabolas, after Felzenszwalb and Huttenlocher.
void SpreadAlongLine(float* line, int count, int stride) {
    std::vector<float> source(count), takeover(count + 1);
    std::vector<int> apex(count);
    for (int i = 0; i < count; ++i) source[i] = line[i * stride];
    takeover[0] = -INFINITY;
    takeover[1] = INFINITY;
    for (int i = 1, last = 0; i < count; ++i) {
        // Where parabola `i` starts to lie below parabola `j`: with equal values at 0 and 4 that
        // is 16 / 8 = 2. An apex whose range begins at or after this point is never lowest and is
        // dropped. The first range begins at minus infinity, so `last` cannot fall below 0.
        const auto crossing = [&](int j) { return (source[i] - source[j] + float(i * i - j * j)) / (2.f * (i - j)); };
        while (crossing(apex[last]) <= takeover[last]) --last;
        takeover[last + 1] = crossing(apex[last]);
        apex[++last] = i;
        takeover[last + 1] = INFINITY;
    }
    for (int i = 0, current = 0; i < count; ++i) {
        while (takeover[current + 1] < i) ++current;
        const int step = i - apex[current];
        line[i * stride] = source[apex[current]] + float(step * step);
    }
}

void Spread(std::vector<float>& squared, int width, int height) {
    for (int x = 0; x < width; ++x) SpreadAlongLine(&squared[x], height, width);
    for (int y = 0; y < height; ++y) SpreadAlongLine(&squared[y * width], width, 1);
}

}  // namespace

Bitmap MakeDistanceField(const Bitmap& coverage, int spread) {
    Bitmap field{coverage.width + 2 * spread, coverage.height + 2 * spread, 1, {}};
    const size_t count = size_t(field.width) * field.height;
    std::vector<float> toInk(count, kFar), toPaper(count, 0);
    for (int y = 0; y < coverage.height; ++y) {
        for (int x = 0; x < coverage.width; ++x) {
            const int covered = coverage.pixels[y * coverage.width + x];
            if (covered == 0) continue;
            // A partly covered pixel tells where within it the edge runs.
            const float offset = 0.5f - covered / 255.f;
            const size_t at = size_t(y + spread) * field.width + x + spread;
            // Coverage 51 is 0.2, so the edge is 0.3 outside the pixel's centre: ink gets 0.09 and
            // paper 0. With a spread of 15 and no nearer ink, that ends as 128 - 2.55, stored as
            // 125.
            toInk[at] = offset > 0 ? offset * offset : 0;
            toPaper[at] = covered == 255 ? kFar : offset < 0 ? offset * offset : 0;
        }
    }
    Spread(toInk, field.width, field.height);
    Spread(toPaper, field.width, field.height);

    field.pixels.resize(count);
    for (size_t i = 0; i < count; ++i) {
        const float inside = (std::sqrt(toPaper[i]) - std::sqrt(toInk[i])) / spread;
        field.pixels[i] = uint8_t(std::clamp(128 + inside * 127.5f, 0.f, 255.f));
    }
    return field;
}

}  // namespace fb
