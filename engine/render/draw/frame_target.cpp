/*
 * Draws a frame into a texture, runs an edge-smoothing pass from it into a second framebuffer, and
 * hands the result to the window or to a screenshot. The order is Begin, drawing, End, optional
 * drawing on top, then CopyToWindow or Read, which both take the smoothed image and so need End
 * first. Begin and End leave their framebuffer bound, which is how the drawing after them finds
 * its target.
 */
#include "engine/render/draw/frame_target.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <stdexcept>

namespace fb {
namespace {

/// One triangle that covers the screen.
constexpr const char* kCovering = R"(
void main() {
    vec2 corner = vec2(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0);
    gl_Position = vec4(corner, 0.0, 1.0);
})";

/// Finds where brightness steps between neighbours, and blends a few pixels along the edge that runs there. A pixel
/// whose neighbourhood is even stays as it is.
constexpr const char* kSmoothing = R"(
uniform sampler2D scene;
uniform vec2 pixel;
out vec4 colour;

const vec3 kLuma = vec3(0.299, 0.587, 0.114);
const float kFlat = 1.0 / 16.0;
const float kLeastReduction = 1.0 / 128.0;
const float kReduction = 1.0 / 8.0;
const float kLongestSpan = 8.0;

vec3 At(vec2 uv) { return texture(scene, uv).rgb; }

void main() {
    vec2 uv = gl_FragCoord.xy * pixel;
    vec3 middle = At(uv);
    float m = dot(middle, kLuma);
    float nw = dot(At(uv + vec2(-1.0, -1.0) * pixel), kLuma);
    float ne = dot(At(uv + vec2(1.0, -1.0) * pixel), kLuma);
    float sw = dot(At(uv + vec2(-1.0, 1.0) * pixel), kLuma);
    float se = dot(At(uv + vec2(1.0, 1.0) * pixel), kLuma);
    float darkest = min(m, min(min(nw, ne), min(sw, se)));
    float brightest = max(m, max(max(nw, ne), max(sw, se)));
    if (brightest - darkest < kFlat) {
        colour = vec4(middle, 1.0);
        return;
    }

    vec2 along = vec2((sw + se) - (nw + ne), (nw + sw) - (ne + se));
    float reduction = max((nw + ne + sw + se) * 0.25 * kReduction, kLeastReduction);
    float scale = 1.0 / (min(abs(along.x), abs(along.y)) + reduction);
    along = clamp(along * scale, -kLongestSpan, kLongestSpan) * pixel;

    vec3 near = 0.5 * (At(uv - along / 6.0) + At(uv + along / 6.0));
    vec3 wide = 0.5 * near + 0.25 * (At(uv - along * 0.5) + At(uv + along * 0.5));
    float wideLuma = dot(wide, kLuma);
    colour = vec4(wideLuma < darkest || wideLuma > brightest ? near : wide, 1.0);
})";

/// Adds storage to the bound framebuffer.
gl::Object Attach(GLenum attachment, GLenum format, glm::ivec2 size) {
    GLuint name = 0;
    glGenRenderbuffers(1, &name);
    glBindRenderbuffer(GL_RENDERBUFFER, name);
    glRenderbufferStorage(GL_RENDERBUFFER, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, name);
    // The name travels with its deleter, so the returned object must be kept for as long as the
    // framebuffer uses the storage.
    return {name, [](unsigned storage) { glDeleteRenderbuffers(1, &storage); }};
}

// Checks whichever framebuffer is bound, so it has to run before the next one is made.
void ThrowUnlessComplete() {
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        throw std::runtime_error("The graphics driver cannot draw a frame of this size");
}

}  // namespace

FrameTarget::FrameTarget(glm::ivec2 size) : _size(size), _scene(size, gl::Texture::Format::Rgba) {
    // MakeFramebuffer leaves the new framebuffer bound, which the attachments below rely on.
    _drawn = gl::MakeFramebuffer();
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _scene.Name(), 0);
    _depth = Attach(GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, size);
    ThrowUnlessComplete();

    _smoothed = gl::MakeFramebuffer();
    _smoothedColor = Attach(GL_COLOR_ATTACHMENT0, GL_RGBA8, size);
    // Reusing the first framebuffer's depth storage is what lets things drawn after End be hidden
    // by nearer ones drawn before it.
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, _depth.Name());
    ThrowUnlessComplete();
}

void FrameTarget::Begin(glm::vec3 clearColor) const {
    glBindFramebuffer(GL_FRAMEBUFFER, _drawn.Name());
    glViewport(0, 0, _size.x, _size.y);
    // glClear obeys the depth mask, so old depths would survive if earlier drawing had left writes
    // off.
    glDepthMask(GL_TRUE);
    glClearColor(clearColor.r, clearColor.g, clearColor.b, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void FrameTarget::End() const {
    // The program and the vertex array are made on the first call and kept, hence the mutable
    // members in a const method.
    if (!_smoothing) {
        _smoothing.emplace(kCovering, kSmoothing);
        _corners.emplace();
    }
    glBindFramebuffer(GL_FRAMEBUFFER, _smoothed.Name());
    // With the depth test off GL writes no depth either, so the covering triangle leaves the
    // shared depths as they were.
    gl::SetState(gl::Blend::Off, gl::Depth::Off);
    _smoothing->Use();
    _scene.Bind(0);
    _smoothing->Set("scene", 0);
    _smoothing->Set("pixel", 1.f / glm::vec2(_size));
    // Needs no vertex data: the shader turns vertex numbers 0, 1 and 2 into (-1, -1), (3, -1) and
    // (-1, 3), a triangle that contains the whole clip square. The viewport is still the one set
    // by Begin.
    _corners->Draw(0, 3);
}

void FrameTarget::CopyToWindow() const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _smoothed.Name());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, _size.x, _size.y, 0, 0, _size.x, _size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

Screenshot FrameTarget::Read() const {
    std::vector<glm::u8vec4> rowsFromBottom(_size.x * _size.y);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _smoothed.Name());
    glReadPixels(0, 0, _size.x, _size.y, GL_RGBA, GL_UNSIGNED_BYTE, rowsFromBottom.data());

    Screenshot shot(_size);
    auto out = shot.pixels.begin();
    // GL delivers the bottom row first and the screenshot starts at the top, so a height of 3 is
    // copied as rows 2, 1, 0.
    for (int y = _size.y - 1; y >= 0; --y) {
        for (int x = 0; x < _size.x; ++x)
            out = std::copy_n(&rowsFromBottom[y * _size.x + x].r, Screenshot::kChannels, out);
    }
    return shot;
}

}  // namespace fb
