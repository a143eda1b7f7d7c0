/*
 * Builds and reshapes indexed triangle meshes, and provides the flat outline tools for making
 * them. Triangles are stored as three consecutive indices, and the loops here step by three, so
 * the index count must stay a multiple of three. Winding carries the facing: `AddTriangle` sets it
 * from the vertex normals, `Append` preserves it under mirroring, and `Facet` and
 * `RemoveUndersides` later derive normals from it. `Triangulate` returns indices into the outline
 * it was given, so they can be used with vertices added in the same order.
 */
#include "engine/render/geometry.h"

#include <algorithm>
#include <numeric>

namespace fb {
namespace {

// Positive when b points anticlockwise from a, zero when they are parallel.
float Cross2(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

// A zero vector has no direction, and dividing by its length would give NaN; up takes its place.
Vec3 UnitOrUp(Vec3 v) {
    const float length = glm::length(v);
    return length > 0 ? v / length : Vec3(0, 1, 0);
}

/// A value from -1 to 1 that depends only on its arguments.
float Noise(Vec3 position, std::uint32_t seed) {
    constexpr float kCellsPerUnit = 200;
    std::uint32_t hash = seed * 0x9E3779B9u;
    for (int axis = 0; axis < 3; ++axis) {
        // Rounding to steps of 1/200 unit gives corners that differ by a tiny error the same hash.
        // The small shift keeps coordinates on exact half steps, such as 0.0025, away from the
        // rounding boundary: 0.637 rounds to 1 even with a slight error.
        hash = (hash ^ static_cast<std::uint32_t>(std::lround(position[axis] * kCellsPerUnit + 0.137f))) * 0x85EBCA6Bu;
        hash ^= hash >> 13;
    }
    // The top 16 bits run from 0 to 65535, which maps to exactly -1 to 1.
    return static_cast<float>((hash * 0xC2B2AE35u) >> 16) / 32767.5f - 1;
}

}  // namespace

Bounds Geometry::GetBounds() const {
    Bounds bounds;
    for (const Vertex& vertex : vertices) bounds.Include(vertex.position);
    return bounds;
}

std::uint32_t Geometry::AddVertex(Vec3 position, Vec3 normal) {
    vertices.push_back({position, UnitOrUp(normal)});
    return static_cast<std::uint32_t>(vertices.size() - 1);
}

void Geometry::AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    constexpr float kNoArea = 1e-14f;
    // The cross product is twice the area long, so the limit on its square drops triangles below
    // about 5e-8 square units.
    const Vec3 facing =
        glm::cross(vertices[b].position - vertices[a].position, vertices[c].position - vertices[a].position);
    if (glm::dot(facing, facing) < kNoArea) return;
    // If the face points against the sum of its corner normals, exchanging two corners turns it
    // round. The vertices must therefore have their normals before this call.
    if (glm::dot(facing, vertices[a].normal + vertices[b].normal + vertices[c].normal) < 0) std::swap(b, c);
    indices.insert(indices.end(), {a, b, c});
}

// The corners must follow one another around the edge, since the cut runs from a to c. If two
// neighbours coincide, one half has no area and the other remains.
void Geometry::AddQuad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
    AddTriangle(a, b, c);
    AddTriangle(a, c, d);
}

void Geometry::Append(const Geometry& other, const glm::mat4& matrix) {
    const glm::mat3 linear(matrix);
    // A negative determinant means the matrix mirrors. The cofactors then point inward and need
    // their sign flipped: a scale of -1, 1, 1 has cofactors 1, -1, -1, which become -1, 1, 1.
    const bool mirrors = glm::determinant(linear) < 0;
    // Unlike the inverse transpose, the cofactors exist also where a scale is zero.
    const glm::mat3 forNormals = glm::mat3(glm::cross(linear[1], linear[2]), glm::cross(linear[2], linear[0]),
                                           glm::cross(linear[0], linear[1])) *
                                 (mirrors ? -1.f : 1.f);
    // Taken before the vertices are added, this shifts the other mesh's indices past those already
    // here.
    const auto base = static_cast<std::uint32_t>(vertices.size());
    for (const Vertex& vertex : other.vertices) {
        vertices.push_back(
            {linear * vertex.position + Vec3(matrix[3]), UnitOrUp(forNormals * vertex.normal), vertex.color});
    }
    for (std::size_t i = 0; i < other.indices.size(); i += 3) {
        indices.push_back(base + other.indices[i]);
        // Mirroring reverses the winding, so the last two corners trade places: 0, 1, 2 becomes 0,
        // 2, 1.
        indices.push_back(base + other.indices[i + (mirrors ? 2 : 1)]);
        indices.push_back(base + other.indices[i + (mirrors ? 1 : 2)]);
    }
}

void Geometry::Transform(const glm::mat4& matrix) {
    Geometry moved;
    moved.Append(*this, matrix);
    *this = std::move(moved);
}

void Geometry::Facet() {
    std::vector<Vertex> corners;
    for (std::size_t i = 0; i < indices.size(); i += 3) {
        const Vertex &a = vertices[indices[i]], &b = vertices[indices[i + 1]], &c = vertices[indices[i + 2]];
        // The normal comes from the winding and not from the old normals, which are discarded.
        const Vec3 normal = UnitOrUp(glm::cross(b.position - a.position, c.position - a.position));
        for (const Vertex* corner : {&a, &b, &c}) corners.push_back({corner->position, normal, corner->color});
    }
    vertices = std::move(corners);
    // Corners are no longer shared, so two triangles now have six vertices and the indices 0 to 5.
    std::iota(indices.begin(), indices.end(), 0u);
}

void Geometry::Roughen(float amount, std::uint32_t seed) {
    for (Vertex& vertex : vertices) {
        // The copy keeps all three offsets based on the unmoved position; otherwise the y and z
        // noise would depend on the x shift. Three seeds per call keep the axes independent: seed
        // 0 uses 1 to 3, seed 1 uses 4 to 6.
        const Vec3 at = vertex.position;
        vertex.position += amount * Vec3(Noise(at, 3 * seed + 1), Noise(at, 3 * seed + 2), Noise(at, 3 * seed + 3));
    }
    Facet();
}

void Geometry::RemoveTriangles(const std::function<bool(Vec3, Vec3, Vec3)>& shouldRemove) {
    constexpr std::uint32_t kUnused = ~0u;
    Geometry kept;
    // Maps old vertices to new ones, filled on first use, so shared vertices stay shared and those
    // no triangle uses are left behind.
    std::vector<std::uint32_t> newIndex(vertices.size(), kUnused);
    for (std::size_t i = 0; i < indices.size(); i += 3) {
        const auto corners = std::span(indices).subspan(i, 3);
        if (shouldRemove(vertices[corners[0]].position, vertices[corners[1]].position, vertices[corners[2]].position))
            continue;
        for (const std::uint32_t corner : corners) {
            if (newIndex[corner] == kUnused) {
                newIndex[corner] = static_cast<std::uint32_t>(kept.vertices.size());
                kept.vertices.push_back(vertices[corner]);
            }
            kept.indices.push_back(newIndex[corner]);
        }
    }
    *this = std::move(kept);
}

void Geometry::RemoveUndersides() {
    // Compared with the y of a unit normal, this catches faces within about 37 degrees of straight
    // down.
    constexpr float kSteeplyDown = -0.8f;
    RemoveTriangles([](Vec3 a, Vec3 b, Vec3 c) { return UnitOrUp(glm::cross(b - a, c - a)).y < kSteeplyDown; });
}

float SignedArea(std::span<const Vec2> outline) {
    float twice = 0;
    // The remainder joins the last point to the first. For a unit square the terms add up to 2,
    // giving an area of 1.
    for (std::size_t i = 0; i < outline.size(); ++i) twice += Cross2(outline[i], outline[(i + 1) % outline.size()]);
    return twice / 2;
}

std::vector<std::uint32_t> Triangulate(std::span<const Vec2> outline) {
    std::vector<std::uint32_t> left;
    for (std::uint32_t i = 0; i < outline.size(); ++i) {
        // A point equal to its successor is skipped, which also drops a repeated first point at
        // the end: a square given as five points leaves four.
        if (outline[i] != outline[(i + 1) % outline.size()]) left.push_back(i);
    }
    // The ear test expects anticlockwise order, in which a convex corner has a positive cross
    // product.
    if (SignedArea(outline) < 0) std::ranges::reverse(left);

    const auto isEar = [&](Vec2 a, Vec2 b, Vec2 c) {
        // An ear is a corner that does not bend inward and whose triangle holds no other remaining
        // point. Points equal to a corner are ignored by position, so an outline that touches
        // itself there is not blocked. Straight corners pass too and give triangles without area.
        return Cross2(b - a, c - b) >= 0 && std::ranges::none_of(left, [&](std::uint32_t index) {
                   const Vec2 p = outline[index];
                   return p != a && p != b && p != c && Cross2(b - a, p - a) >= 0 && Cross2(c - b, p - b) >= 0 &&
                          Cross2(a - c, p - c) >= 0;
               });
    };
    std::vector<std::uint32_t> triangles;
    // Cutting stops when a full round finds no ear, so a malformed outline ends with fewer
    // triangles instead of looping forever. Otherwise n points give n - 2 triangles.
    for (std::size_t at = 0, misses = 0; left.size() >= 3 && misses < left.size();) {
        at %= left.size();
        const std::uint32_t a = left[(at + left.size() - 1) % left.size()], b = left[at],
                            c = left[(at + 1) % left.size()];
        if (isEar(outline[a], outline[b], outline[c])) {
            triangles.insert(triangles.end(), {a, b, c});
            left.erase(left.begin() + at);
            misses = 0;
        } else {
            ++misses;
        }
        ++at;
    }
    return triangles;
}

std::vector<Vec2> SmoothPath(std::span<const Vec2> points, int steps, bool closed) {
    const int count = static_cast<int>(points.size());
    if (steps < 2 || count < 3) return {points.begin(), points.end()};
    // A closed path wraps round for its neighbours; an open one repeats its end points.
    const auto point = [&](int i) { return points[closed ? (i + count) % count : std::clamp(i, 0, count - 1)]; };

    std::vector<Vec2> path;
    for (int i = 0; i < (closed ? count : count - 1); ++i) {
        const Vec2 a = point(i - 1), b = point(i), c = point(i + 1), d = point(i + 2);
        // The end of a piece is left to the next piece, whose step 0 yields that point exactly.
        // Three points with 4 steps give 12 points when closed, or 9 when open, counting the last
        // one added below.
        for (int step = 0; step < steps; ++step) {
            const float t = static_cast<float>(step) / steps;  // Along a Catmull-Rom spline.
            path.push_back(b +
                           0.5f * t * (c - a + t * (2.f * a - 5.f * b + 4.f * c - d + t * (3.f * (b - c) + d - a))));
        }
    }
    if (!closed) path.push_back(points.back());
    return path;
}

}  // namespace fb
