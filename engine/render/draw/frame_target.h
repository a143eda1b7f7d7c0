#pragma once

#include <optional>

#include "engine/render/gl.h"
#include "engine/render/screenshot.h"

namespace fb {

/// The colour and depth that a frame is drawn into, one sample a pixel. Its edges are smoothed afterwards, which costs
/// a software driver a fraction of what drawing every pixel four times does.
class FrameTarget {
public:
    explicit FrameTarget(glm::ivec2 size);

    glm::ivec2 Size() const { return _size; }
    /// Makes it the target of all drawing, and clears it.
    void Begin(glm::vec3 clearColor) const;
    /// Smooths the stairs along the edges of what has been drawn. Further drawing goes on top, unsmoothed, and still
    /// meets the depth of the world.
    void End() const;
    void CopyToWindow() const;
    Screenshot Read() const;

private:
    glm::ivec2 _size;
    gl::Texture _scene;
    gl::Object _depth;
    gl::Object _drawn;
    gl::Object _smoothedColor;
    gl::Object _smoothed;
    mutable std::optional<gl::Program> _smoothing;
    mutable std::optional<gl::VertexArray> _corners;
};

}  // namespace fb
