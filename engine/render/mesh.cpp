/*
 * Prepares triangles for drawing. A Surface that is wide enough cuts itself into cells when it is
 * made, reordering its indices so that each cell is one unbroken run of them, while its buffers
 * wait until VertexArray is first called. A Mesh holds two or three surfaces, and Combine gathers
 * the geometry of several meshes into a new one, which goes through the same steps again.
 */
#include "engine/render/mesh.h"

#include <map>
#include <optional>
#include <tuple>

namespace fb {
namespace {

/// Small cells leave out more of what lies just outside the view, and cost a draw call where a row of them breaks off.
constexpr float kCellSize = 4;
constexpr float kLargestUncut = 32;
/// A triangle wider than this is drawn whenever its landscape is.
constexpr float kLargeTriangle = 8;

/// Keeps the triangles that face one way of a sheet whose two faces cover the same place.
bool KeepOneFaceOfASheet(Geometry& geometry) {
    constexpr float kThinnestSolid = 0.001f;
    constexpr float kSamePlace = 1e-4f;
    const Vec3 size = geometry.GetBounds().Size();
    // Only a sheet that lies square to an axis has a box this thin; a slanted one is left as it
    // is.
    if (geometry.indices.empty() || std::min({size.x, size.y, size.z}) >= kThinnestSolid) return false;

    struct Face {
        Bounds bounds;
        float area = 0;
        std::vector<std::uint32_t> indices;
    };
    std::array<Face, 2> faces;
    std::optional<Vec3> facing;
    for (std::size_t i = 0; i < geometry.indices.size(); i += 3) {
        const auto corners = std::span(geometry.indices).subspan(i, 3);
        const auto at = [&](int corner) { return geometry.vertices[corners[corner]].position; };
        // Its direction tells which way the triangle faces, and its length is twice the area.
        const Vec3 across = glm::cross(at(1) - at(0), at(2) - at(0));
        if (!facing) facing = across;
        Face& face = faces[glm::dot(across, *facing) > 0 ? 0 : 1];
        face.area += Length(across) / 2;
        for (int corner = 0; corner < 3; ++corner) face.bounds.Include(at(corner));
        face.indices.insert(face.indices.end(), corners.begin(), corners.end());
    }
    const auto& [front, back] = faces;
    // Total areas and boxes are compared, not single triangles, so the two faces may be cut up
    // differently.
    if (back.indices.empty() || std::abs(front.area - back.area) > kSamePlace ||
        Distance(front.bounds.min, back.bounds.min) > kSamePlace ||
        Distance(front.bounds.max, back.bounds.max) > kSamePlace) {
        return false;
    }
    geometry.indices = front.indices;
    return true;
}

/// The triangles turned to face the other way.
Geometry Reversed(Geometry geometry) {
    for (Vertex& vertex : geometry.vertices) vertex.normal = -vertex.normal;
    // Swapping two corners turns the winding to match the normals: 0, 1, 2 becomes 0, 2, 1.
    for (std::size_t i = 0; i < geometry.indices.size(); i += 3)
        std::swap(geometry.indices[i + 1], geometry.indices[i + 2]);
    return geometry;
}

Surface ShadowOf(Geometry geometry) {
    const bool isTwoSided = KeepOneFaceOfASheet(geometry);
    return Surface(std::move(geometry), isTwoSided);
}

}  // namespace

// `_bounds` is measured from the member, as the parameter has been moved from by then, so
// `_geometry` must stay declared before it.
Surface::Surface(Geometry geometry, bool isTwoSided)
    : _geometry(std::move(geometry)), _bounds(_geometry.GetBounds()), _isTwoSided(isTwoSided) {
    if (IsScenery(_bounds)) CutIntoCells();
}

bool Surface::IsScenery(const Bounds& bounds) { return std::max(bounds.Size().x, bounds.Size().z) > kLargestUncut; }

void Surface::CutIntoCells() {
    _geometry.RemoveUndersides();

    // Cells go row by row, so that neighbours in view share a draw call. Triangles too large for a cell are mostly
    // ground: they come last, when much of them is already hidden.
    std::map<std::tuple<bool, int, int>, std::pair<Bounds, std::vector<std::uint32_t>>> cells;
    for (std::size_t i = 0; i < _geometry.indices.size(); i += 3) {
        const auto corners = std::span(_geometry.indices).subspan(i, 3);
        Bounds bounds;
        for (const std::uint32_t corner : corners) bounds.Include(_geometry.vertices[corner].position);
        const bool isLarge = std::max(bounds.Size().x, bounds.Size().z) > kLargeTriangle;
        // The floor keeps cells on either side of 0 apart: a centre at x 9, z -1 falls in column
        // 2, row -1. Large triangles share one entry, which sorts last because false comes before
        // true.
        const glm::ivec3 place = isLarge ? Vec3(0) : glm::floor(bounds.Center() / kCellSize);

        auto& [cellBounds, indices] = cells[{isLarge, place.z, place.x}];
        cellBounds.Include(bounds);
        indices.insert(indices.end(), corners.begin(), corners.end());
    }

    _geometry.indices.clear();
    for (const auto& [place, cell] : cells) {
        const auto& [bounds, indices] = cell;
        // The cell's first index is the count so far, so it must be noted before the cell's own
        // indices are added.
        _cells.push_back({bounds, static_cast<int>(_geometry.indices.size()), static_cast<int>(indices.size())});
        _geometry.indices.insert(_geometry.indices.end(), indices.begin(), indices.end());
    }
}

gl::VertexArray& Surface::VertexArray() const {
    // `_geometry` stays in memory after the upload, so that buffers which are no longer live can
    // be filled again from it.
    if (!_buffers || !_buffers->vertices.IsLive()) {
        _buffers.emplace(Buffers{});
        _buffers->vertices.Upload(_geometry.vertices);
        _buffers->indices.Upload(_geometry.indices);
        _buffers->array.SetIndices(_buffers->indices);
        _buffers->array.SetVertices(_buffers->vertices, sizeof(Vertex),
                                    {{0, 3, offsetof(Vertex, position)},
                                     {1, 3, offsetof(Vertex, normal)},
                                     {2, 4, offsetof(Vertex, color), gl::Attribute::Type::NormalizedByte}});
    }
    return _buffers->array;
}

Mesh::Mesh(std::string name, Geometry visible, Geometry shadow, Geometry distant)
    : _name(std::move(name)), _visible(std::move(visible)), _shadow(ShadowOf(std::move(shadow))) {
    // An equal count is dropped too: that is what Combine passes when none of its pieces has
    // distant shapes of its own.
    if (distant.TriangleCount() > 0 && distant.TriangleCount() < _visible.GetGeometry().TriangleCount())
        _distant.emplace(std::move(distant));
}

MeshRef Mesh::Combine(std::span<const Piece> pieces, std::string name) {
    Geometry visible, shadow, distant;
    for (const auto& [mesh, matrix] : pieces) {
        if (!mesh) continue;
        visible.Append(mesh->Visible().GetGeometry(), matrix);
        shadow.Append(mesh->Shadow().GetGeometry(), matrix);
        // A two-sided shadow has given up one face, but the merged shadow may not be a sheet, so
        // that face is put back here. If the whole is still a sheet, the new Mesh takes it out
        // again.
        if (mesh->Shadow().IsTwoSided()) shadow.Append(Reversed(mesh->Shadow().GetGeometry()), matrix);
        distant.Append(mesh->Distant().GetGeometry(), matrix);
    }
    return std::make_shared<Mesh>(std::move(name), std::move(visible), std::move(shadow), std::move(distant));
}

}  // namespace fb
