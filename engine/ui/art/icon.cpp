/*
 * Draws an icon's layers in order into premultiplied colours, then adds the outline and the fade
 * and writes bytes. Beside the colours, Easel keeps each pixel's distance from the combined
 * silhouette, which paint layers extend and erasing layers cut. Rasterise needs these distances
 * once all layers are done, to lay ink beneath the finished picture.
 */
#include "engine/ui/art/icon.h"

#include <algorithm>
#include <cmath>

namespace fb {

namespace {

/// How much further the outline reaches below the picture, in outline widths.
constexpr float kDrop = 0.8f;
constexpr float kTopLight = 0.16f;
constexpr Vec3 kBottomShade{0.86f, 0.87f, 0.92f};

// Softens an edge over one pixel: a centre on the edge is half covered, one 0.3 outside has 0.2.
float Coverage(float distanceInPixels) { return std::clamp(0.5f - distanceInPixels, 0.f, 1.f); }

/// The picture in the making: its premultiplied colours, and each pixel's distance from its silhouette.
struct Easel {
    // Must stay ahead of the vectors, whose initialisers use it.
    glm::ivec2 size;
    std::vector<Vec4> colors = std::vector<Vec4>(size.x * size.y, Vec4(0));
    std::vector<float> distances = std::vector<float>(size.x * size.y, INFINITY);

    /// `figure` is in pixels; distances are kept up to `reach` from it.
    void Apply(const Icon::Layer& layer, const Figure& figure, float reach) {
        const Vec2 low = figure.Min(), high = figure.Max();
        const glm::ivec2 first = glm::max(glm::ivec2(low - reach), 0);
        const glm::ivec2 last = glm::min(glm::ivec2(high + reach), size - 1);
        const Vec3 plain(layer.color);
        for (int y = first.y; y <= last.y; ++y) {
            const float down = std::clamp((y - low.y) / (high.y - low.y), 0.f, 1.f);
            const Vec3 lit = glm::mix(glm::mix(plain, Vec3(1), kTopLight), plain * kBottomShade, down);
            const Vec4 paint(layer.isFlat ? plain : lit, 1);
            for (int x = first.x; x <= last.x;) {
                // Well away from the edge one distance answers for a whole run of pixels.
                const float distance = figure.DistanceTo(Vec2(x, y) + 0.5f);
                // Distance changes by at most one per pixel: at 10 with a reach of 4, the next 6
                // pixels are also at least 4 from the edge on the same side, so coverage is the
                // same for them.
                const int runEnd = std::min(last.x, x + std::max(0, int(std::abs(distance) - reach)));
                for (; x <= runEnd; ++x) Touch(y * size.x + x, layer, paint, distance);
            }
        }
    }

    void Touch(int at, const Icon::Layer& layer, Vec4 paint, float distance) {
        const float strength = Coverage(distance) * layer.color.a;
        switch (layer.mode) {
            case Icon::Mode::PAINT: distances[at] = std::min(distances[at], distance); break;
            // Scaling the paint by the alpha already there leaves that alpha unchanged after
            // mixing, so the layer cannot spill over the silhouette.
            case Icon::Mode::INSIDE: paint *= colors[at].a; break;
            case Icon::Mode::ERASE:
                paint = Vec4(0);
                // Cuts the figure out of the silhouette: a pixel 3 inside it and 2 inside the
                // eraser goes from -3 to 2, now outside.
                distances[at] = std::max(distances[at], -distance);
                break;
        }
        if (strength > 0) colors[at] = glm::mix(colors[at], paint, strength);
    }
};

}  // namespace

Bitmap Icon::Rasterise() const {
    // The outline on both sides is part of the width: 128 pixels for a size of 56 and an outline
    // of 4 give a scale of 2.
    const float scale = pixels / (size.x + 2 * outline);
    // Moving the picture up by half the drop centres picture and drop together.
    const glm::mat3 toPixels(scale, 0, 0, 0, scale, 0, outline * scale, outline * scale * (1 - kDrop / 2), 1);
    const float outlinePixels = outline * scale;

    Easel easel{{pixels, int(std::lround((size.y + 2 * outline) * scale))}};
    for (const Layer& layer : layers) {
        // An inside layer leaves the distances alone and needs only its soft edge; the others must
        // record them as far as the outline reaches.
        easel.Apply(layer, layer.figure.Transformed(toPixels), layer.mode == Mode::INSIDE ? 2 : outlinePixels + 2);
    }

    Bitmap bitmap{easel.size.x, easel.size.y, 4, std::vector<uint8_t>(easel.colors.size() * 4)};
    const int dropOffset = int(outlinePixels * kDrop) * bitmap.width;
    for (int at = 0; at < int(easel.colors.size()); ++at) {
        Vec4 color = easel.colors[at];
        if (outline > 0) {
            // The second distance comes from some rows higher up, which adds a copy of the
            // silhouette shifted down. An outline of 8 pixels drops by 6 rows. Top rows with
            // nothing that far above use the first pixel.
            const float distance = std::min(easel.distances[at], easel.distances[std::max(0, at - dropOffset)]);
            // Ink fills only what the picture leaves transparent, so it shows through soft edges
            // but never covers paint.
            color += ink * Coverage(distance - outlinePixels) * (1 - color.a);
        }
        if (fade) {
            const Vec2 fromCentre = Vec2(at % bitmap.width, at / bitmap.width) / Vec2(easel.size) * 2.f - 1.f;
            // All four channels shrink together because the colours are premultiplied.
            color *= 1 - glm::smoothstep(0.15f, 0.97f, glm::length(fromCentre));
        }
        for (int channel = 0; channel < 4; ++channel) {
            bitmap.pixels[at * 4 + channel] = uint8_t(std::clamp(color[channel], 0.f, 1.f) * 255 + 0.5f);
        }
    }
    return bitmap;
}

}  // namespace fb
