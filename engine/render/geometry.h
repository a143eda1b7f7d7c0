#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "engine/core/bounds.h"

namespace fb {

struct Vertex {
    Vec3 position{0};
    Vec3 normal{0, 1, 0};
    /// Red, green, blue, and how much the vertex glows by itself instead of being lit.
    std::array<std::uint8_t, 4> color{255, 255, 255, 0};
};

/// Coloured triangles, clockwise when seen from outside.
struct Geometry {
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;

    int TriangleCount() const { return static_cast<int>(indices.size() / 3); }
    Bounds GetBounds() const;

    std::uint32_t AddVertex(Vec3 position, Vec3 normal);
    /// The corners may come in either order: the triangle faces the way their normals do. One without area is dropped.
    void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
    void AddQuad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d);
    void Append(const Geometry& other, const glm::mat4& matrix = glm::mat4(1));

    /// A mirroring matrix keeps the triangles facing outward.
    void Transform(const glm::mat4& matrix);
    /// Shades each triangle flat.
    void Facet();
    /// Moves each corner by up to `amount`, the same way wherever corners coincide, and shades flat.
    void Roughen(float amount, std::uint32_t seed);
    void RemoveTriangles(const std::function<bool(Vec3 a, Vec3 b, Vec3 c)>& shouldRemove);
    /// Drops what a camera above can never see.
    void RemoveUndersides();
};

/// Cuts a polygon that does not cross itself into triangles, three indices each. It may run either way round, and may
/// repeat its first point at the end.
std::vector<std::uint32_t> Triangulate(std::span<const Vec2> outline);

/// Positive when the outline runs anticlockwise, with x to the right and y up.
float SignedArea(std::span<const Vec2> outline);

/// A curve through the given points, with `steps` pieces from each to the next.
std::vector<Vec2> SmoothPath(std::span<const Vec2> points, int steps, bool closed);

}  // namespace fb
