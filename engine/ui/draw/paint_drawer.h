#pragma once

#include <optional>

#include "engine/render/gl.h"
#include "engine/ui/draw/painter.h"

namespace fb {

/// Puts what a `Painter` collected on the screen, in one draw call. The only part of the UI that needs GL.
class PaintDrawer {
public:
    PaintDrawer();

    /// Brings the textures up to date; call it after painting, which may have added to the atlases.
    void Upload(const Atlas& pictures, const Atlas& glyphs);
    void Draw(std::span<const PaintVertex> triangles, const Mat4& toClipSpace, gl::Depth depth);

private:
    /// An atlas in video memory.
    struct Sheet {
        std::optional<gl::Texture> texture;
        int revision = -1;

        void Follow(const Atlas& atlas);
    };

    gl::Program _program;
    gl::Buffer _vertices;
    gl::VertexArray _array;
    Sheet _pictures;
    Sheet _glyphs;
};

}  // namespace fb
