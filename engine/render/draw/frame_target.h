#pragma once

#include "engine/render/gl.h"
#include "engine/render/screenshot.h"

namespace fb {

/// The multisampled colour and depth that a frame is drawn into.
class FrameTarget {
public:
    /// Takes fewer samples where the driver offers fewer.
    FrameTarget(glm::ivec2 size, int samples);

    glm::ivec2 Size() const { return _size; }
    /// Makes it the target of all drawing, and clears it.
    void Begin(glm::vec3 clearColor) const;
    /// Blends the samples into pixels, which the next two calls use. Further drawing goes onto those, and is cheaper.
    void End() const;
    void CopyToWindow() const;
    Screenshot Read() const;

private:
    void Copy(unsigned from, unsigned to) const;

    glm::ivec2 _size;
    gl::Object _color;
    gl::Object _depth;
    gl::Object _resolvedColor;
    gl::Object _samples;
    gl::Object _resolved;
};

}  // namespace fb
