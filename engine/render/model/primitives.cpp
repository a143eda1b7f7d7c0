/*
 * Builds the triangles of the basic solids and flat shapes. Round solids describe a profile of
 * points and normals, which Revolve spins about the y axis. Prisms and flat shapes triangulate an
 * outline through AddFace, while Box and Ribbon place their vertices directly. Normals are given
 * with each vertex, so a sharp edge needs separate vertices at the same place and a smooth one
 * shares a normal.
 */
#include "engine/render/model/primitives.h"

#include <algorithm>
#include <numbers>

namespace fb::primitives {
namespace {

constexpr float kHalfTurn = std::numbers::pi_v<float>;
/// Faces that meet at less than about 37 degrees are shaded as one curved surface.
constexpr float kSmoothCosine = 0.8f;

/// A point of a profile. Two in a row at the same place make a crease.
struct Rim {
    // Distance from the axis, then height.
    Vec2 point;
    Vec2 normal;
};

// A zero vector stays zero instead of becoming NaN, which matters where two neighbouring points
// coincide.
Vec2 Unit(Vec2 v) { return v == Vec2(0) ? v : glm::normalize(v); }
// Points outward for a profile that runs from bottom to top, and for an outline of positive area:
// going up, (0, 1), gives (1, 0).
Vec2 RightOf(Vec2 from, Vec2 to) { return Unit({to.y - from.y, from.x - to.x}); }
Vec3 Lift(Vec2 point, float y) { return {point.x, y, point.y}; }

/// The shift that moves a corner one unit away from both of its edges, kept short at very sharp corners.
Vec2 Miter(Vec2 normalBefore, Vec2 normalAfter) {
    // At a right angle, normals (1, 0) and (0, 1) give (1, 1), one unit from both edges. The bound
    // of 0.4 takes over once the dot product falls below -0.6 and keeps the division from reaching
    // zero.
    return (normalBefore + normalAfter) / std::max(1 + glm::dot(normalBefore, normalAfter), 0.4f);
}

// Gives the same normal from either side of a corner, so both faces shade alike there.
// Neighbouring sides of a regular decagon, 36 degrees apart, are smoothed; those of a nonagon, 40
// degrees apart, are not.
Vec2 SmoothedWith(Vec2 normal, Vec2 neighbour) {
    return glm::dot(normal, neighbour) > kSmoothCosine ? Unit(normal + neighbour) : normal;
}

// Adds one row of vertices for each profile point and joins neighbouring rows. A partial turn is
// left open at its two cut sides.
Geometry Revolve(const std::vector<Rim>& profile, Spin spin) {
    Geometry result;
    const bool isClosed = spin.degrees >= 360;
    // A full turn joins its last column to the first. A partial one needs another column for its
    // far edge: 4 sides over 180 degrees make 5 columns, from -90 to 90.
    const int columns = isClosed ? spin.sides : spin.sides + 1;
    const float step = glm::radians(spin.degrees) / spin.sides;
    for (const auto& [point, normal] : profile) {
        for (int column = 0; column < columns; ++column) {
            // A full turn has a flat side, not an edge, towards +z: four sides make a square box.
            const float angle = step * (isClosed ? column + 0.5f : column - spin.sides / 2.f);
            const Vec2 outward(std::sin(angle), std::cos(angle));
            result.AddVertex(Lift(outward * point.x, point.y), Lift(outward * normal.x, normal.y));
        }
    }
    for (std::size_t row = 0; row + 1 < profile.size(); ++row) {
        const std::uint32_t low = row * columns, high = low + columns;
        const bool isLevel = profile[row].point.y == profile[row + 1].point.y;
        // The lid test compares exactly, so a centre point needs a radius of exactly 0 and the
        // same height as its rim.
        if (isClosed && isLevel && std::min(profile[row].point.x, profile[row + 1].point.x) == 0) {
            const std::uint32_t edge = profile[row].point.x > 0 ? low : high;  // A lid needs no centre.
            for (int side = 1; side + 1 < spin.sides; ++side) result.AddTriangle(edge, edge + side, edge + side + 1);
            continue;
        }
        for (int side = 0; side < spin.sides; ++side) {
            // Wraps only in a full turn; otherwise there is one more column than sides.
            const int next = (side + 1) % columns;
            result.AddQuad(low + side, high + side, high + next, low + next);
        }
    }
    return result;
}

// Adds steps + 1 points, both ends included. Angle 0 points away from the axis and a quarter turn
// points up.
void AddArc(std::vector<Rim>& profile, Vec2 center, float radius, float from, float to, int steps) {
    for (int step = 0; step <= steps; ++step) {
        const float angle = from + (to - from) * step / steps;
        const Vec2 outward(std::cos(angle), std::sin(angle));
        profile.push_back({center + radius * outward, outward});
    }
}

// Adds one vertex for each outline point, in order. Extrude counts on that to find them again.
void AddFace(Geometry& geometry, std::span<const Vec2> outline, float y, float normalY) {
    const auto base = static_cast<std::uint32_t>(geometry.vertices.size());
    for (const Vec2 point : outline) geometry.AddVertex(Lift(point, y), {0, normalY, 0});
    const auto corners = Triangulate(outline);
    for (std::size_t i = 0; i < corners.size(); i += 3) {
        geometry.AddTriangle(base + corners[i], base + corners[i + 1], base + corners[i + 2]);
    }
}

}  // namespace

Geometry Box(Vec3 size, float bevel, Vec2 taper, Vec2 lean) {
    const Vec3 half = size * 0.5f;
    // A larger bevel would push opposite edges past each other.
    bevel = std::min({bevel, half.x, half.y, half.z});

    // Bits 0 to 2 of a corner are its x, y and z side. Each corner has one vertex for each of its three faces.
    Geometry box;
    const auto vertex = [](int corner, int axis) { return static_cast<std::uint32_t>(corner * 3 + axis); };
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 side(corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1);
        for (int axis = 0; axis < 3; ++axis) {
            // Pulled in by the bevel along two axes and at full size along its own: for a cube of
            // size 2 with bevel 0.25, the x vertex of the last corner is at (1, 0.75, 0.75).
            Vec3 position = side * (half - bevel);
            position[axis] = side[axis] * half[axis];
            // Share of the height, 0 at the bottom and 1 at the top. A box without height counts
            // as all bottom, which avoids dividing by zero.
            const float up = size.y > 0 ? position.y / size.y + 0.5f : 0;
            position = Lift(Vec2(position.x, position.z) * glm::mix(Vec2(1), taper, up) + lean * up, position.y);

            Vec3 normal(0);
            normal[axis] = side[axis];
            if (axis != 1 && size.y > 0) {
                // Tilts the normal with the wall. At size 2 and taper 0.5 the x wall comes in by
                // 0.5 over a height of 2, so the normal is (1, 0.25, 0). Halving the axis maps x
                // to 0 and z to 1.
                normal.y = (half[axis] * (1 - taper[axis / 2]) - side[axis] * lean[axis / 2]) / size.y;
            }
            box.AddVertex(position, normal);
        }
    }
    for (int axis = 0; axis < 3; ++axis) {
        const int second = (axis + 1) % 3, third = (axis + 2) % 3;
        const int along = 1 << axis, u = 1 << second, v = 1 << third;
        for (const int face : {0, along}) {
            box.AddQuad(vertex(face, axis), vertex(face | u, axis), vertex(face | u | v, axis), vertex(face | v, axis));
        }
        // The strips along the four edges parallel to this axis, each between the two faces that
        // meet there. Without a bevel they have no area, like the corner triangles below.
        for (const int edge : {0, u, v, u | v}) {
            box.AddQuad(vertex(edge, second), vertex(edge | along, second), vertex(edge | along, third),
                        vertex(edge, third));
        }
    }
    for (int corner = 0; corner < 8; ++corner) box.AddTriangle(vertex(corner, 0), vertex(corner, 1), vertex(corner, 2));
    return box;
}

Geometry Lathe(std::span<const Vec2> points, Spin spin) {
    std::vector<Rim> profile;
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        const Vec2 normal = RightOf(points[i], points[i + 1]);
        const Vec2 before = i > 0 ? RightOf(points[i - 1], points[i]) : normal;
        const Vec2 after = i + 2 < points.size() ? RightOf(points[i + 1], points[i + 2]) : normal;
        // The opposite of the test in SmoothedWith: a smooth corner is one shared point, a sharp
        // one is added twice with different normals. The points (1, 0), (1, 1), (0, 1) therefore
        // make four rims. Fewer than two points give an empty geometry.
        if (i == 0 || glm::dot(normal, before) <= kSmoothCosine) profile.push_back({points[i], normal});
        profile.push_back({points[i + 1], SmoothedWith(normal, after)});
    }
    return Revolve(profile, spin);
}

Geometry Cylinder(float bottomRadius, float topRadius, float height, float bevel, Spin spin) {
    const Vec2 bottom(bottomRadius, -height / 2), top(topRadius, height / 2);
    const Vec2 along = Unit(top - bottom), outward = RightOf(bottom, top);
    const float below = std::min({bevel, bottomRadius, height / 2}), above = std::min({bevel, topRadius, height / 2});
    // Runs from the bottom centre over the wall to the top centre. With radius 1, height 2 and
    // bevel 0.25, the lids reach out to 0.75 and the wall spans -0.75 to 0.75. Without a bevel the
    // lid's edge and the wall's end coincide and form a crease.
    return Revolve({{{0, bottom.y}, {0, -1}},
                    {bottom - Vec2(below, 0), {0, -1}},
                    {bottom + along * below, outward},
                    {top - along * above, outward},
                    {top - Vec2(above, 0), {0, 1}},
                    {{0, top.y}, {0, 1}}},
                   spin);
}

Geometry Sphere(float radius, int rings, Spin spin) {
    std::vector<Rim> profile;
    AddArc(profile, {0, 0}, radius, -kHalfTurn / 2, kHalfTurn / 2, rings);
    // The cosine of a rounded quarter turn is not quite 0, so the poles are put on the axis by
    // hand.
    profile.front().point.x = profile.back().point.x = 0;
    return Revolve(profile, spin);
}

Geometry Dome(float radius, int rings, Spin spin) {
    // The rim appears again as the first point of the arc, with another normal, which creases the
    // edge of the base.
    std::vector<Rim> profile{{{0, 0}, {0, -1}}, {{radius, 0}, {0, -1}}};
    AddArc(profile, {0, 0}, radius, 0, kHalfTurn / 2, rings);
    profile.back().point.x = 0;
    return Revolve(profile, spin);
}

Geometry Capsule(float radius, float height, int ringsPerEnd, Spin spin) {
    // The height includes both round ends: radius 1 and height 5 leave 1.5 on each side of the
    // middle. If the height is below twice the radius, the result is a full sphere, taller than
    // asked for.
    const float shaft = std::max(height / 2 - radius, 0.f);
    std::vector<Rim> profile;
    AddArc(profile, {0, -shaft}, radius, -kHalfTurn / 2, 0, ringsPerEnd);
    AddArc(profile, {0, shaft}, radius, 0, kHalfTurn / 2, ringsPerEnd);
    profile.front().point.x = profile.back().point.x = 0;
    return Revolve(profile, spin);
}

Geometry Torus(float radius, float tubeRadius, int rings, Spin spin) {
    std::vector<Rim> profile;
    // The last point lies on the first, which closes the tube, as Revolve does not join the last
    // row to the first.
    AddArc(profile, {radius, 0}, tubeRadius, 0, 2 * kHalfTurn, rings);
    return Revolve(profile, spin);
}

Geometry Extrude(std::span<const Vec2> points, float height, float bevel) {
    std::vector<Vec2> outline(points.begin(), points.end());
    // RightOf points outward only for a positive area, so the outline must be turned round before
    // any normal is taken.
    if (SignedArea(outline) < 0) std::ranges::reverse(outline);
    const std::size_t count = outline.size();
    const auto edgeNormal = [&](std::size_t i) { return RightOf(outline[i % count], outline[(i + 1) % count]); };
    bevel = std::min(bevel, height / 2);

    std::vector<Vec2> inset;
    for (std::size_t i = 0; i < count; ++i) {
        // Adding count - 1 steps back one edge without going below zero at the first corner.
        inset.push_back(outline[i] - bevel * Miter(edgeNormal(i + count - 1), edgeNormal(i)));
    }
    Geometry prism;
    // The two faces must come first: their vertices are 0 to count - 1 and count to 2 * count - 1,
    // and the bevel strips below use those numbers.
    AddFace(prism, inset, -height / 2, -1);
    AddFace(prism, inset, height / 2, 1);
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t next = (i + 1) % count;
        const Vec3 startNormal = Lift(SmoothedWith(edgeNormal(i), edgeNormal(i + count - 1)), 0);
        const Vec3 endNormal = Lift(SmoothedWith(edgeNormal(i), edgeNormal(next)), 0);
        // With height 1 and bevel 0.1, the walls span -0.4 to 0.4 between faces at -0.5 and 0.5.
        // The limit on the bevel keeps this from going negative.
        const float wall = height / 2 - bevel;
        const auto startLow = prism.AddVertex(Lift(outline[i], -wall), startNormal);
        const auto endLow = prism.AddVertex(Lift(outline[next], -wall), endNormal);
        const auto endHigh = prism.AddVertex(Lift(outline[next], wall), endNormal);
        const auto startHigh = prism.AddVertex(Lift(outline[i], wall), startNormal);
        prism.AddQuad(startLow, endLow, endHigh, startHigh);
        prism.AddQuad(i, next, endLow, startLow);
        prism.AddQuad(count + i, count + next, endHigh, startHigh);
    }
    return prism;
}

Geometry Flat(std::span<const Vec2> outline) {
    Geometry flat;
    AddFace(flat, outline, 0, 1);
    return flat;
}

Geometry Ribbon(std::span<const Vec2> path, float width) {
    Geometry ribbon;
    // A path of fewer than two points gives nothing; the size is also tested because size() - 2
    // would wrap around.
    for (std::size_t i = 0; i < path.size() && path.size() > 1; ++i) {
        // The segments before and after this point. At either end both are the same one, so the
        // band is cut off square.
        const std::size_t before = i > 0 ? i - 1 : 0, after = std::min(i, path.size() - 2);
        const Vec2 side =
            Miter(RightOf(path[before], path[before + 1]), RightOf(path[after], path[after + 1])) * (width / 2);
        const auto left = ribbon.AddVertex(Lift(path[i] - side, 0), {0, 1, 0});
        ribbon.AddVertex(Lift(path[i] + side, 0), {0, 1, 0});
        // Each point adds a left and a right vertex, so the previous pair is at left - 2 and left
        // - 1.
        if (i > 0) ribbon.AddQuad(left - 2, left - 1, left + 1, left);
    }
    return ribbon;
}

}  // namespace fb::primitives
