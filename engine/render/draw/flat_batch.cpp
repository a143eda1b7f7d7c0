/*
 * Gathers the corners of flat, blended things into one list, with runs that say which corners
 * belong together and where they rank. Markings, pictures and particles are appended during the
 * frame; Draw then orders the runs, uploads their corners in that order and draws them with one of
 * two programs. Markings are shaded by Lighting, while pictures and particles show a tinted
 * texture. Clear has to come before the next frame's additions, as Draw keeps what was collected.
 */
#include "engine/render/draw/flat_batch.h"

#include <algorithm>

namespace fb {
namespace {

// Holds as long as Spark is the last look, since its value plus one is taken as the count.
constexpr int kLookCount = static_cast<int>(ParticleLook::Spark) + 1;
constexpr int kParticleOrder = std::numeric_limits<int>::max();
// Particles rank last and pictures just before them, so marking orders must stay below this value
// to draw beneath both.
constexpr int kPictureOrder = kParticleOrder - 1;

const std::string kInputs = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec4 color;
layout(location = 2) in vec2 uv;
uniform mat4 toClipSpace;
)";

const std::string kMarkingMain = R"(
void main() {
    gl_Position = toClipSpace * vec4(position, 1.0);
    Shade(color, 0.0, position, vec3(0.0, 1.0, 0.0));
}
)";

const std::string kPictureMain = R"(
out vec4 tint;
out vec2 place;
void main() {
    gl_Position = toClipSpace * vec4(position, 1.0);
    tint = color;
    place = uv;
}
)";

constexpr std::string_view kPictureFragment = R"(
uniform sampler2D picture;
in vec4 tint;
in vec2 place;
out vec4 pixel;
void main() { pixel = texture(picture, place) * tint; }
)";

/// How much a look covers of a point in the square from -1 to 1.
float Coverage(ParticleLook look, Vec2 point) {
    // Shapes end at 0.97, short of the cell's border at 1, so the outer texels stay empty and
    // filtering does not pick up the neighbouring look.
    const auto inside = [](float distance) { return 1 - glm::smoothstep(0.93f, 0.97f, distance); };
    const float radius = glm::length(point);
    point = glm::abs(point);
    switch (look) {
        case ParticleLook::Soft: return 1 - glm::smoothstep(0.1f, 0.97f, radius);
        case ParticleLook::Dot: return inside(radius);
        case ParticleLook::Ring: return inside(radius) * glm::smoothstep(0.68f, 0.88f, radius);
        case ParticleLook::Square: return inside(std::max(point.x, point.y));
        case ParticleLook::Spark: return inside(std::pow(point.x, 0.6f) + std::pow(point.y, 0.6f));
    }
    return 0;
}

gl::Texture PaintParticleLooks() {
    constexpr int kSide = 128;
    std::vector<std::uint8_t> pixels;
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide * kLookCount; ++x) {
            const Vec2 point = (Vec2(x % kSide, y) + 0.5f) * (2.f / kSide) - 1.f;
            // The same value in all four channels is premultiplied white, so its product with a
            // premultiplied tint is premultiplied too.
            pixels.insert(pixels.end(), 4, 255 * Coverage(static_cast<ParticleLook>(x / kSide), point));
        }
    }
    return {{kSide * kLookCount, kSide}, gl::Texture::Format::Rgba, pixels.data()};
}

}  // namespace

FlatBatch::FlatBatch()
    : _markingProgram(Lighting::MakeProgram(Lighting::Shadowing::PerPixel, kInputs + kMarkingMain)),
      _pictureProgram(kInputs + kPictureMain, kPictureFragment),
      _particleLooks(PaintParticleLooks()) {
    _array.SetVertices(
        _buffer, sizeof(Corner),
        {{0, 3, offsetof(Corner, position)}, {1, 4, offsetof(Corner, color)}, {2, 2, offsetof(Corner, uv)}});
}

void FlatBatch::Clear() {
    _corners.clear();
    _runs.clear();
}

void FlatBatch::BeginMarking(int sortingOrder, float height) {
    _runs.push_back({sortingOrder, height, nullptr, _corners.size()});
}

void FlatBatch::AddPolygon(std::span<const Corner> corners) {
    // Fans out from the first corner: four corners give triangles 0-1-2 and 0-2-3, and fewer than
    // three give nothing.
    for (std::size_t i = 2; i < corners.size(); ++i)
        _corners.insert(_corners.end(), {corners[0], corners[i - 1], corners[i]});
    // Extends the newest run, so one must have been started; several polygons in a row share it.
    _runs.back().count = _corners.size() - _runs.back().first;
}

void FlatBatch::AddPicture(const gl::Texture& texture, Vec3 center, Vec3 right, Vec3 up, Vec4 color) {
    _runs.push_back({kPictureOrder, center.y, &texture, _corners.size()});
    AddQuad(center, right, up, Premultiplied(color), 0, 1);
}

void FlatBatch::AddParticle(ParticleLook look, Vec3 center, Vec3 right, Vec3 up, Vec4 premultipliedColor) {
    // Particles added in a row share a run whatever their look, because the looks lie in one
    // texture. The run keeps the first particle's height.
    if (_runs.empty() || _runs.back().texture != &_particleLooks) {
        _runs.push_back({kParticleOrder, center.y, &_particleLooks, _corners.size()});
    }
    const auto column = static_cast<float>(look);
    AddQuad(center, right, up, premultipliedColor, column / kLookCount, (column + 1) / kLookCount);
}

void FlatBatch::AddQuad(Vec3 center, Vec3 right, Vec3 up, Vec4 color, float leftU, float rightU) {
    AddPolygon(
        std::array{Corner{center - right + up, color, {leftU, 0}}, Corner{center + right + up, color, {rightU, 0}},
                   Corner{center + right - up, color, {rightU, 1}}, Corner{center - right - up, color, {leftU, 1}}});
}

void FlatBatch::Draw(const RenderView& view, const Lighting& lighting) {
    if (_corners.empty()) return;
    // Stable, so that runs of equal order and height keep the order in which they were added.
    std::ranges::stable_sort(_runs, {}, [](const Run& run) { return std::pair(run.sortingOrder, run.height); });
    _sorted.clear();
    for (const Run& run : _runs)
        _sorted.insert(_sorted.end(), _corners.begin() + run.first, _corners.begin() + run.first + run.count);
    _buffer.Upload(_sorted);

    gl::SetState(gl::Blend::Premultiplied, gl::Depth::Test);
    _markingProgram.Use();
    _markingProgram.Set("toClipSpace", view.ViewProjection());
    lighting.Apply(_markingProgram);
    _pictureProgram.Use();
    _pictureProgram.Set("toClipSpace", view.ViewProjection());

    int first = 0, count = 0;
    for (auto run = _runs.begin(); run != _runs.end(); ++run) {
        // Adjacent runs with the same texture, or both with none, pile up in `count` until the
        // last of them draws. Runs of 6, 6 and 3 corners with textures A, A and B draw (0, 12) and
        // then (12, 3).
        count += run->count;
        if (isJoining && std::next(run) != _runs.end() && std::next(run)->texture == run->texture) continue;
        (run->texture ? _pictureProgram : _markingProgram).Use();
        if (run->texture) run->texture->Bind();
        _array.Draw(first, count);
        first += std::exchange(count, 0);
    }
}

}  // namespace fb
