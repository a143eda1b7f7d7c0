#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/fields.h"
#include "engine/render/geometry.h"
#include "engine/render/gl.h"

namespace fb {

/// Triangles ready to be drawn. A large one is cut into cells, so that only what is in view need be.
class Surface {
public:
    struct Cell {
        Bounds bounds;
        int firstIndex = 0;
        int indexCount = 0;
    };

    /// A two-sided surface is drawn whichever way it faces.
    explicit Surface(Geometry geometry, bool isTwoSided = false);
    /// Whether something of this extent is a landscape rather than an object.
    static bool IsScenery(const Bounds& bounds);

    const Geometry& GetGeometry() const { return _geometry; }
    const Bounds& GetBounds() const { return _bounds; }
    /// In the order of their indices. Empty for a small surface.
    const std::vector<Cell>& Cells() const { return _cells; }
    bool IsTwoSided() const { return _isTwoSided; }
    /// Uploads on first use. Inputs 0 to 2 are position, normal and colour.
    gl::VertexArray& VertexArray() const;

private:
    struct Buffers {
        gl::Buffer vertices{gl::Buffer::Kind::Vertices, gl::Buffer::Usage::Fixed};
        gl::Buffer indices{gl::Buffer::Kind::Indices, gl::Buffer::Usage::Fixed};
        gl::VertexArray array;
    };

    void CutIntoCells();

    Geometry _geometry;
    Bounds _bounds;
    bool _isTwoSided = false;
    std::vector<Cell> _cells;
    mutable std::optional<Buffers> _buffers;
};

class Mesh;
/// Meshes never change and are shared. In data one is "Model" for all of a model's parts merged, or "Model:Part".
using MeshRef = std::shared_ptr<const Mesh>;

/// The shapes of one rigid thing, those that cast its shadow, and perhaps cheaper ones for where it is drawn small.
class Mesh {
public:
    struct Piece {
        MeshRef mesh;
        Mat4 matrix{1};
    };

    /// `distant` is kept if it has fewer triangles than `visible`.
    Mesh(std::string name, Geometry visible, Geometry shadow, Geometry distant = {});
    /// One new mesh of all the pieces, each moved by its matrix.
    static MeshRef Combine(std::span<const Piece> pieces, std::string name = "Combined");

    /// That of its part, or of its model.
    const std::string& Name() const { return _name; }
    const Bounds& GetBounds() const { return _visible.GetBounds(); }
    const Surface& Visible() const { return _visible; }
    /// A flat shadow whose two faces cover the same place keeps one of them and is two-sided.
    const Surface& Shadow() const { return _shadow; }
    /// Stands in for `Visible` a few pixels across: the same shapes, less round.
    const Surface& Distant() const { return _distant ? *_distant : _visible; }

private:
    std::string _name;
    Surface _visible;
    Surface _shadow;
    std::optional<Surface> _distant;
};

template <>
struct FieldCodec<MeshRef> {
    static void Read(const DataCursor& at, MeshRef& mesh);
};

}  // namespace fb
