/*
 * Copies the two atlases into textures and draws a batch of painted triangles with one program.
 * The first number of a vertex's style picks the shader's branch for box, picture or glyph, which
 * is why one call can mix them. Upload has to run before Draw, which uses both textures without
 * checking that they exist.
 */
#include "engine/ui/draw/paint_drawer.h"

#include "engine/ui/art/font.h"

namespace fb {

namespace {

// The colour is multiplied by its alpha here to suit the premultiplied blending that Draw sets.
// Form and style are flat because they are the same at all corners of a quad.
constexpr const char* kVertexShader = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 coordinate;
layout(location = 2) in vec4 color;
layout(location = 3) in vec3 form;
layout(location = 4) in vec2 style;
uniform mat4 toClipSpace;
out vec2 vCoordinate;
out vec4 vColor;
flat out vec3 vForm;
flat out vec2 vStyle;

void main() {
    gl_Position = toClipSpace * vec4(position, 1.0);
    vCoordinate = coordinate;
    vColor = vec4(color.rgb * color.a, color.a);
    vForm = form;
    vStyle = style;
})";

// Derivatives are taken before the branches, inside which they would be undefined.
constexpr const char* kFragmentShader = R"(
in vec2 vCoordinate;
in vec4 vColor;
flat in vec3 vForm;
flat in vec2 vStyle;
uniform sampler2D pictures;
uniform sampler2D glyphs;
uniform vec2 picturesSize;
uniform vec2 glyphsSize;
uniform float fieldSpan;
out vec4 result;

void main() {
    vec2 dx = dFdx(vCoordinate), dy = dFdy(vCoordinate);
    float pixel = sqrt(0.5 * (dot(dx, dx) + dot(dy, dy)));
    if (vStyle.x < 0.5) {
        vec2 corner = abs(vCoordinate) - vForm.xy + vForm.z;
        float outside = length(max(corner, 0.0)) + min(max(corner.x, corner.y), 0.0) - vForm.z;
        if (vStyle.y < 0.0) outside = max(outside, vStyle.y - outside);
        float edge = 0.7 * pixel + max(vStyle.y, 0.0);
        result = vColor * (1.0 - smoothstep(-edge, edge, outside));
    } else if (vStyle.x < 1.5) {
        result = vColor * textureLod(pictures, vCoordinate / picturesSize, log2(pixel) - 0.4);
    } else {
        float inside = textureLod(glyphs, vCoordinate / glyphsSize, 0.0).r - 0.5 + 0.5 * vForm.x;
        result = vColor * clamp(0.5 + inside * fieldSpan / pixel, 0.0, min(1.0, 8.0 * (inside + 0.5 - 0.5 * vForm.x)));
    }
})";

}  // namespace

PaintDrawer::PaintDrawer() : _program(kVertexShader, kFragmentShader) {
    // The first number of each entry is the location in the vertex shader, the second its count of
    // floats. A change to PaintVertex has to be made in all three places.
    _array.SetVertices(_vertices, sizeof(PaintVertex),
                       {{0, 3, offsetof(PaintVertex, position)},
                        {1, 2, offsetof(PaintVertex, coordinate)},
                        {2, 4, offsetof(PaintVertex, color)},
                        {3, 3, offsetof(PaintVertex, form)},
                        {4, 2, offsetof(PaintVertex, style)}});
}

void PaintDrawer::Sheet::Follow(const Atlas& atlas) {
    // The texture is rebuilt whole, but only when the atlas has a new revision, so calling this
    // for each draw costs little.
    if (revision == atlas.Revision()) return;
    revision = atlas.Revision();
    const Bitmap& sheet = atlas.Sheet();
    const bool isColored = sheet.channels == 4;
    texture.emplace(glm::ivec2(sheet.width, sheet.height),
                    isColored ? gl::Texture::Format::Rgba : gl::Texture::Format::Red, sheet.pixels.data(), isColored);
}

void PaintDrawer::Upload(const Atlas& pictures, const Atlas& glyphs) {
    _pictures.Follow(pictures);
    _glyphs.Follow(glyphs);
}

void PaintDrawer::Draw(std::span<const PaintVertex> triangles, const Mat4& toClipSpace, gl::Depth depth) {
    gl::SetState(gl::Blend::Premultiplied, depth);
    _program.Use();
    _program.Set("toClipSpace", toClipSpace);
    // These are the texture units that the sheets are bound to below.
    _program.Set("pictures", 0);
    _program.Set("glyphs", 1);
    // Vertices carry atlas coordinates in pixels, and the shader divides by these sizes.
    _program.Set("picturesSize", Vec2(_pictures.texture->Size()));
    _program.Set("glyphsSize", Vec2(_glyphs.texture->Size()));
    // The distance in atlas pixels that the field's values from 0 to 1 stand for, counting its
    // reach on both sides of the edge. The shader divides it by the atlas pixels per screen pixel,
    // so that a glyph's edge stays about one screen pixel soft at any scale.
    _program.Set("fieldSpan", 2.f * Font::kFieldReach * Font::kPixelsPerEm);
    _glyphs.texture->Bind(1);
    _pictures.texture->Bind(0);
    _vertices.Upload(triangles);
    _array.Draw(0, int(triangles.size()));
}

}  // namespace fb
