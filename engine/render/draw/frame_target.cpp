#include "engine/render/draw/frame_target.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <stdexcept>

namespace fb {
namespace {

/// Adds storage to the bound framebuffer.
gl::Object Attach(GLenum attachment, GLenum format, glm::ivec2 size, int samples) {
    GLuint name = 0;
    glGenRenderbuffers(1, &name);
    glBindRenderbuffer(GL_RENDERBUFFER, name);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, name);
    return {name, [](unsigned storage) { glDeleteRenderbuffers(1, &storage); }};
}

}  // namespace

FrameTarget::FrameTarget(glm::ivec2 size, int samples) : _size(size) {
    GLint mostSamples = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &mostSamples);
    samples = std::min(samples, mostSamples);

    _resolved = gl::MakeFramebuffer();
    _resolvedColor = Attach(GL_COLOR_ATTACHMENT0, GL_RGBA8, size, 0);
    _samples = gl::MakeFramebuffer();
    _color = Attach(GL_COLOR_ATTACHMENT0, GL_RGBA8, size, samples);
    _depth = Attach(GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, size, samples);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        throw std::runtime_error("The graphics driver cannot draw a frame of this size");
    }
}

void FrameTarget::Begin(glm::vec3 clearColor) const {
    glBindFramebuffer(GL_FRAMEBUFFER, _samples.Name());
    glViewport(0, 0, _size.x, _size.y);
    glDepthMask(GL_TRUE);
    glClearColor(clearColor.r, clearColor.g, clearColor.b, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void FrameTarget::End() const { Copy(_samples.Name(), _resolved.Name()); }

void FrameTarget::CopyToWindow() const { Copy(_resolved.Name(), 0); }

void FrameTarget::Copy(unsigned from, unsigned to) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
    glBlitFramebuffer(0, 0, _size.x, _size.y, 0, 0, _size.x, _size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

Screenshot FrameTarget::Read() const {
    std::vector<glm::u8vec4> rowsFromBottom(_size.x * _size.y);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _resolved.Name());
    glReadPixels(0, 0, _size.x, _size.y, GL_RGBA, GL_UNSIGNED_BYTE, rowsFromBottom.data());

    Screenshot shot(_size);
    auto out = shot.pixels.begin();
    for (int y = _size.y - 1; y >= 0; --y) {
        for (int x = 0; x < _size.x; ++x)
            out = std::copy_n(&rowsFromBottom[y * _size.x + x].r, Screenshot::kChannels, out);
    }
    return shot;
}

}  // namespace fb
