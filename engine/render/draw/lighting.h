#pragma once

#include <string_view>

#include "engine/render/draw/frustum.h"
#include "engine/render/gl.h"
#include "engine/render/render_pass.h"

namespace fb {

struct Atmosphere;

/// The sun and the sky of one frame, and the map of the sun's shadows.
///
/// The map is a picture of the ground in view: each texel holds the height of the highest thing on the sunbeam that
/// ends there. Level ground therefore needs no bias and gets the same sharpness everywhere.
class Lighting {
public:
    Lighting();

    /// Fits the shadow map to what `view` shows.
    void Prepare(const RenderView& view, const Atmosphere& atmosphere);
    /// Around the piece of ground in view.
    const Bounds& GroundInView() const { return _groundInView; }
    /// Whatever lies outside it throws no shadow into view.
    const Frustum& Casters() const { return _casters; }
    const Mat4& ToShadowClipSpace() const { return _toShadowClipSpace; }
    /// Makes the shadow map the target of drawing, and clears it.
    void BeginShadows() const;

    /// Where the shadow map is read. Doing it for each pixel is most of the cost of a crowd on a software driver.
    enum class Shadowing { PerPixel, PerVertex };
    /// Whether a thing of this size spans so little of the map that shadows on its vertices will do.
    bool IsSmall(float size) const;

    /// A program whose vertex shader ends with `vertexMain`, which calls `Shade(color, glow, position, normal)`.
    static gl::Program MakeProgram(Shadowing shadowing, std::string_view vertexMain);
    /// Feeds such a program, which must be in use.
    void Apply(const gl::Program& program) const;

private:
    gl::Texture _shadowMap;
    gl::Object _framebuffer;
    Bounds _groundInView;
    Frustum _casters;
    Mat4 _toShadowClipSpace{1};
    float _texelSize = 1;
    Vec3 _toSun{0, 1, 0};
    Vec3 _toViewer{0};
    Vec3 _sun{0};
    Vec3 _sky{1};
    Vec3 _bounce{1};
};

}  // namespace fb
