/*
 * Works out the light of a frame and a shadow map seen from above, and supplies the shader text
 * that applies both. Prepare derives the light colours, the texel size and a matrix that slides
 * points down the sunbeams onto the ground. BeginShadows, the drawing of casters and Apply build
 * on those results, so Prepare comes first. Surfaces look up the map through the same matrix, at
 * each vertex or at each pixel as MakeProgram was told.
 */
#include "engine/render/draw/lighting.h"

#include <GLES3/gl3.h>
#include <fmt/core.h>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/environment.h"
#include "engine/render/material.h"

namespace fb {
namespace {

constexpr int kMapSize = 768;
constexpr int kMapUnit = 1;
constexpr float kLowestCaster = -2;
constexpr float kHighestCaster = 40;
/// Roofs up to this height receive shadows even at the edge of the view.
constexpr float kHighestReceiver = 4;
/// How far a camera that sees the horizon gets shadows.
constexpr float kLongestSight = 160;
// Rays steeper than this are followed to the plane however far it is; flatter ones are cut off at
// kLongestSight.
constexpr float kWellBelowHorizon = -0.3f;

constexpr std::string_view kSunlight = R"(
uniform sampler2DShadow shadowMap;
uniform vec3 sunOverSky;

// `shade` is the colour in shadow, and how squarely the sun meets the surface.
vec3 Sunlit(vec4 shade, float sunlight) { return shade.rgb * (1.0 + sunOverSky * (shade.a * sunlight)); }
)";

// The lookup point is pushed off the surface so that it does not shadow itself: by 0.8 texels on
// level ground and by 2.4 on an upright wall.
constexpr std::string_view kSkyAndSun = R"(
uniform vec3 toSun, toViewer, skyLight, bounceLight;
uniform mat4 toShadowMap;
uniform float texelSize;

vec4 InShade(vec3 color, float glow, vec3 normal) {
    vec3 ambient = mix(bounceLight, skyLight, normal.y * 0.5 + 0.5);
    ambient *= 1.0 + 0.2 * max(dot(normal, toViewer), 0.0);  // Keeps the walls and faces that the player sees bright.
    return vec4(color * mix(ambient, vec3(1.0), glow), max(dot(normal, toSun), 0.0) * (1.0 - glow));
}
vec3 PlaceInShadowMap(vec3 position, vec3 normal) {
    vec3 offSurface = position + normal * texelSize * (2.4 - 1.6 * abs(normal.y));
    return (toShadowMap * vec4(offSurface, 1.0)).xyz * 0.5 + 0.5;
}
)";

constexpr std::string_view kShadePerVertex = R"(
out vec4 lit;
void Shade(vec4 color, float glow, vec3 position, vec3 normal) {
    float sunlight = textureLod(shadowMap, PlaceInShadowMap(position, normal), 0.0);
    lit = vec4(Sunlit(InShade(color.rgb, glow, normal), sunlight), color.a);
}
)";

constexpr std::string_view kPlainPixel = R"(
in vec4 lit;
out vec4 pixel;
void main() { pixel = lit; }
)";

constexpr std::string_view kShadePerPixel = R"(
out vec4 shade;
out vec4 placeAndAlpha;
void Shade(vec4 color, float glow, vec3 position, vec3 normal) {
    shade = InShade(color.rgb, glow, normal);
    placeAndAlpha = vec4(PlaceInShadowMap(position, normal), color.a);
}
)";

// The four taps form a square turned against the texel grid: with `blur` at (0.8, 0.35) texels,
// `across` is (-0.35, 0.8).
constexpr std::string_view kPixelWithShadow = R"(
uniform vec2 blur;
in vec4 shade;
in vec4 placeAndAlpha;
out vec4 pixel;

float Tap(vec2 offset) { return texture(shadowMap, placeAndAlpha.xyz + vec3(offset, 0.0)); }
void main() {
    vec2 across = vec2(-blur.y, blur.x);
    pixel = vec4(Sunlit(shade, (Tap(blur) + Tap(-blur) + Tap(across) + Tap(-across)) * 0.25), placeAndAlpha.a);
}
)";

/// Where the corners of the view meet a level plane.
std::array<Vec3, 4> Footprint(const RenderView& view, float height) {
    const Mat4 toWorld = glm::inverse(view.ViewProjection());
    std::array<Vec3, 4> corners;
    for (int i = 0; i < 4; ++i) {
        const auto unproject = [&](float depth) {
            const Vec4 point = toWorld * Vec4(i & 1 ? 1 : -1, i & 2 ? 1 : -1, depth, 1);
            return Vec3(point) / point.w;
        };
        const Vec3 start = unproject(-1), direction = glm::normalize(unproject(1) - start);
        // From height 10 down to 0 with direction.y at -0.5 the distance is 20. A ray that does
        // not descend has no such crossing and gets the longest sight instead.
        const float distance = direction.y < 0 ? (height - start.y) / direction.y : kLongestSight;
        corners[i] =
            start + direction * (direction.y < kWellBelowHorizon ? distance : std::min(distance, kLongestSight));
        // A ray that was cut off ends away from the plane, so its end is moved onto it.
        corners[i].y = height;
    }
    return corners;
}

/// Maps a piece of ground to clip space, with the highest casters nearest.
Mat4 FromAbove(Vec3 center, Vec3 size) {
    // Turns height into negative depth and world z into clip y. After the scaling below, height 40
    // lands at depth -1 and height -2 at depth 1, whatever heights the caller passed.
    const Mat4 heightAsDepth({1, 0, 0, 0}, {0, 0, -1, 0}, {0, 1, 0, 0}, {0, 0, 0, 1});
    center.y = (kLowestCaster + kHighestCaster) / 2;
    size.y = kHighestCaster - kLowestCaster;
    return heightAsDepth * glm::scale(Mat4(1), 2.f / size) * glm::translate(Mat4(1), -center);
}

}  // namespace

Lighting::Lighting()
    : _shadowMap({kMapSize, kMapSize}, gl::Texture::Format::Depth), _framebuffer(gl::MakeFramebuffer()) {
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, _shadowMap.Name(), 0);
}

void Lighting::Prepare(const RenderView& view, const Atmosphere& atmosphere) {
    constexpr float kLowestSun = 0.2f;
    _toSun = -atmosphere.sunDirection;
    // Lifts a low or set sun, which limits the length of shadows and keeps the divisions by
    // _toSun.y finite.
    _toSun.y = std::max(_toSun.y, kLowestSun);
    _toSun = glm::normalize(_toSun);
    _toViewer = Normalized(WithY(-view.Forward(), 0));
    // The lower limit keeps the division by _sky in Apply finite.
    _sky = glm::max(Vec3(ToVector(atmosphere.skyColor)), 0.01f);
    _bounce = ToVector(atmosphere.bounceColor);
    // The sun makes up what the sky lacks, so that level ground shows its own colour under a white sun.
    _sun = glm::max(Vec3(ToVector(atmosphere.sunColor)) - _sky, 0.f) / _toSun.y;

    Mat4 alongSunbeams(1);
    // Shifts a point along the sunbeam in proportion to its height, which itself stays. With
    // _toSun along (1, 2, 0), a point at x 10 and height 4 moves to x 8, where its shadow meets
    // the ground.
    alongSunbeams[1] = {-_toSun.x / _toSun.y, 1, -_toSun.z / _toSun.y, 0};
    _groundInView = {};
    for (const Vec3 corner : Footprint(view, 0)) _groundInView.Include(corner);
    Bounds shaded = _groundInView;
    for (const Vec3 corner : Footprint(view, kHighestReceiver)) shaded.Include(Vec3(alongSunbeams * Vec4(corner, 1)));

    // Texels change size in steps and move by whole texels, or shadows would crawl as the camera moves.
    constexpr float kStepsPerDoubling = 4;
    // The map covers kMapSize - 2 texels but the view is fitted into kMapSize - 8, which leaves
    // room for rounding the centre and for lookups beside the surface.
    constexpr int kMargin = 8;
    const float finest = std::max(shaded.Size().x, shaded.Size().z) / (kMapSize - kMargin);
    // Rounds up to a quarter power of two: 0.1 has a log2 of -3.32, times 4 is -13.29, which goes
    // up to -13 and gives 2 to the power -3.25, about 0.105.
    _texelSize = std::exp2(std::ceil(std::log2(finest) * kStepsPerDoubling) / kStepsPerDoubling);
    const Vec3 center = glm::round(shaded.Center() / _texelSize) * _texelSize;
    _toShadowClipSpace = FromAbove(center, Vec3(_texelSize * (kMapSize - 2))) * alongSunbeams;
    // With the sunbeam shift applied first, a caster is tested by where its shadow falls and not
    // by where it stands.
    _casters = Frustum(FromAbove(shaded.Center(), shaded.Size()) * alongSunbeams);
}

void Lighting::BeginShadows() const {
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer.Name());
    gl::SetState(gl::Blend::Off, gl::Depth::TestAndWrite, true);
    // glClear ignores the viewport, so the border texels are cleared as well.
    glClear(GL_DEPTH_BUFFER_BIT);
    // The outermost texels stay clear, for they stand for everything beyond the map.
    glViewport(1, 1, kMapSize - 2, kMapSize - 2);
}

bool Lighting::IsSmall(float size) const {
    constexpr float kMostTexels = 28;
    return size < kMostTexels * _texelSize;
}

gl::Program Lighting::MakeProgram(Shadowing shadowing, std::string_view vertexMain) {
    const bool perPixel = shadowing == Shadowing::PerPixel;
    return {fmt::format("{}{}{}{}", kSunlight, kSkyAndSun, perPixel ? kShadePerPixel : kShadePerVertex, vertexMain),
            perPixel ? fmt::format("{}{}", kSunlight, kPixelWithShadow) : std::string(kPlainPixel)};
}

void Lighting::Apply(const gl::Program& program) const {
    _shadowMap.Bind(kMapUnit);
    program.Set("shadowMap", kMapUnit);
    // Matches the viewport of BeginShadows with its border of one texel: the clip space edge at 1
    // moves to 766 / 768.
    const float inset = (kMapSize - 2.f) / kMapSize;
    program.Set("toShadowMap", glm::scale(Mat4(1), {inset, inset, 1}) * _toShadowClipSpace);
    program.Set("texelSize", _texelSize);
    program.Set("blur", Vec2(0.8f, 0.35f) / static_cast<float>(kMapSize));
    program.Set("toSun", _toSun);
    program.Set("toViewer", _toViewer);
    program.Set("skyLight", _sky);
    program.Set("bounceLight", _bounce);
    program.Set("sunOverSky", _sun / _sky);
}

}  // namespace fb
