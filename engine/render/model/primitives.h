#pragma once

#include <span>

#include "engine/render/geometry.h"

/// The white shapes that models are built from. Solids are centred on the origin with their axis along y unless their
/// points say otherwise. A bevel is shaded as if it were round.
namespace fb::primitives {

/// The top face is `taper` times as large as the bottom one and shifted by `lean`, both along x and z.
Geometry Box(Vec3 size, float bevel = 0, Vec2 taper = Vec2(1), Vec2 lean = Vec2(0));

/// How a profile is spun about the y axis.
struct Spin {
    int sides = 10;
    float degrees = 360;  ///< Less than a full turn is centred on +z.
};

/// Spins (radius, height) points, given from bottom to top. Sharp corners stay sharp.
Geometry Lathe(std::span<const Vec2> profile, Spin spin);
Geometry Cylinder(float bottomRadius, float topRadius, float height, float bevel, Spin spin);
Geometry Sphere(float radius, int rings, Spin spin);
/// The upper half of a sphere, standing on the origin.
Geometry Dome(float radius, int rings, Spin spin);
Geometry Capsule(float radius, float height, int ringsPerEnd, Spin spin);
Geometry Torus(float radius, float tubeRadius, int rings, Spin spin);

/// A prism over an outline of (x, z) points.
Geometry Extrude(std::span<const Vec2> outline, float height, float bevel);
/// A polygon of (x, z) points that faces up.
Geometry Flat(std::span<const Vec2> outline);
/// A flat band along a path of (x, z) points.
Geometry Ribbon(std::span<const Vec2> path, float width);

}  // namespace fb::primitives
