#pragma once

#include <span>
#include <vector>

#include "engine/render/draw/lighting.h"
#include "engine/render/particle_system.h"

namespace fb {

/// Collects what is flat and see-through in a frame, and draws it in layers with as few calls as their order allows.
class FlatBatch {
public:
    struct Corner {
        Vec3 position;
        Vec4 color;  ///< Premultiplied, so that alpha 0 with a colour adds light.
        Vec2 uv{0};
    };

    FlatBatch();

    void Clear();
    /// Starts a marking, which takes the shadows that fall on it. Those of one order draw from the lowest up.
    void BeginMarking(int sortingOrder, float height);
    /// Adds a convex polygon to the marking.
    void AddPolygon(std::span<const Corner> corners);
    /// `right` and `up` reach from the centre to the edges. The texture is premultiplied and lives until drawn.
    void AddPicture(const gl::Texture& texture, Vec3 center, Vec3 right, Vec3 up, Vec4 color);
    /// Particles draw over all markings and pictures.
    void AddParticle(ParticleLook look, Vec3 center, Vec3 right, Vec3 up, Vec4 premultipliedColor);

    void Draw(const RenderView& view, const Lighting& lighting);

    static Vec4 Premultiplied(Vec4 color) { return {Vec3(color) * color.a, color.a}; }

    /// Off, runs are not joined into one call.
    bool isJoining = true;

private:
    /// Triangles that stay together. Markings have no texture.
    struct Run {
        int sortingOrder;
        float height;
        const gl::Texture* texture;
        std::size_t first;
        std::size_t count = 0;
    };

    void AddQuad(Vec3 center, Vec3 right, Vec3 up, Vec4 color, float leftU, float rightU);

    gl::Program _markingProgram;
    gl::Program _pictureProgram;
    gl::Texture _particleLooks;
    gl::Buffer _buffer;
    gl::VertexArray _array;
    std::vector<Corner> _corners;
    std::vector<Corner> _sorted;
    std::vector<Run> _runs;
};

}  // namespace fb
