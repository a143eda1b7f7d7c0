#pragma once

#include <unordered_map>
#include <vector>

#include "engine/render/draw/lighting.h"
#include "engine/render/mesh.h"

namespace fb {

/// How one copy of a mesh looks.
struct MeshLook {
    Vec4 color{1};
    Vec3 emission{0};
    float glow = 0;
    /// Whatever lies above this height in the mesh is pressed down to it.
    float ceiling = std::numeric_limits<float>::max();
};

/// Collects the meshes of a frame, drops those out of view, and draws all copies of one mesh in one call.
class MeshBatch {
public:
    MeshBatch();

    void Begin(const RenderView& view, const Lighting& lighting);
    /// The mesh must live until the frame is drawn. `bounds` is the mesh's own box, or one that stands in for it.
    void Add(const Mesh& mesh, const Bounds& bounds, const Mat4& matrix, const MeshLook& look, bool castsShadow);
    /// A mesh that most others cover. It is drawn after them, which saves shading what they hide.
    void AddBackdrop(const Mesh& mesh, const Mat4& matrix, Vec4 color);

    void DrawShadows();
    void DrawOpaque();
    void DrawTransparent();

    /// Off, each copy is drawn by itself.
    bool isInstancing = true;

private:
    struct Instance {
        std::array<Vec4, 3> matrixRows;
        MeshLook look;
    };

    /// The copies that one pass draws, by surface, in the order in which the surfaces came.
    struct Queue {
        std::unordered_map<const Surface*, std::size_t> places;
        std::vector<std::pair<const Surface*, std::vector<Instance>>> groups;

        void Add(const Surface& surface, const Instance& instance);
        void Clear();
    };

    /// About how large a length in the world looks at `center`, at the height of the view. Huge around the camera.
    float PixelsAcross(float extent, Vec3 center) const;
    void DrawLit(Queue& queue, const gl::Program& program, gl::Blend blend);
    void Draw(Queue& queue, const Frustum& frustum);
    gl::VertexArray& Select(const Surface& surface, std::size_t firstInstance) const;
    void DrawCells(const Surface& surface, std::size_t instance, const Frustum& frustum) const;

    gl::Program _largeProgram;
    gl::Program _smallProgram;
    gl::Program _shadowProgram;
    gl::Buffer _instanceBuffer;
    std::vector<Instance> _instances;
    Queue _shadows;
    Queue _small;
    Queue _large;
    Queue _backdrops;
    Queue _transparent;
    const Lighting* _lighting = nullptr;
    Mat4 _toClipSpace{1};
    Frustum _inView;
    float _pixelsPerUnit = 1;
};

}  // namespace fb
