/*
 * Reads a primitive from a record and builds it in its final axis. ReadPrimitive looks for the
 * first known kind among the keys, notes the wanted detail for ReadSpin and calls the reader of
 * that kind, which fetches its measures and calls the builder in primitives. ReadAxis then
 * supplies the matrix that turns the result. Everything goes through the RecordReader, so a key
 * that a kind does not ask for is rejected later by the caller. The functions at the end, for
 * rotations and paths, also serve other readers.
 */
#include "engine/render/model/shapes.h"

#include "engine/core/random.h"
#include "engine/render/model/primitives.h"

namespace fb {
namespace {

using Key = std::string_view;

/// That of the shape being read.
thread_local Detail detail = Detail::Full;

// From afar 10 sides become 8 and 6 become 5, while 3 and 4 stay as they are. The number of sides
// is checked before it is reduced.
primitives::Spin ReadSpin(RecordReader& shape, int usualSides = 10) {
    constexpr int kFewestDistantSides = 4;
    int sides = shape.Count("sides", usualSides, 3);
    // Drawn a few pixels across, the outline moves by less than one.
    if (detail == Detail::Distant && sides > kFewestDistantSides)
        sides = std::max(kFewestDistantSides, static_cast<int>(std::lround(sides * 0.8f)));
    return {sides, shape.Get("arc", 360.f)};
}

Geometry Moved(Geometry geometry, const Mat4& matrix) {
    geometry.Transform(matrix);
    return geometry;
}

Geometry Scaled(Geometry geometry, Vec3 scale) {
    return Moved(std::move(geometry), Compose(kZero, kNoRotation, scale));
}

/// Turns a prism over a plan into one over a side view [z, y] or a front view [x, y].
const Mat4 kPlanToSideView({0, 0, 1, 0}, {1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 0, 1});
// With a height h, an outline point [a, b] lands at (h, b, a) in the side view and at (a, b, h) in
// the front view.
const Mat4 kPlanToFrontView({1, 0, 0, 0}, {0, 0, 1, 0}, {0, 1, 0, 0}, {0, 0, 0, 1});

Geometry Box(RecordReader& shape, Key key) {
    return primitives::Box(shape.Require<Vec3>(key), shape.Get("bevel", 0.f), shape.Get("taper", Vec2(1)),
                           shape.Get("lean", Vec2(0)));
}

Geometry Wedge(RecordReader& shape, Key key) {
    const Vec3 half = shape.Require<Vec3>(key) / 2.f;
    // A side view in [z, y]: full height at the back, -z, sloping down to nothing at the front.
    const std::array side{Vec2(-half.z, -half.y), Vec2(half.z, -half.y), Vec2(-half.z, half.y)};
    return Moved(primitives::Extrude(side, 2 * half.x, shape.Get("bevel", 0.f)), kPlanToSideView);
}

Geometry Cylinder(RecordReader& shape, Key key) {
    const auto size = shape.Require<Vec2>(key);
    // The key tells the two kinds apart: a cone ends in a point unless it has a "taper" of its
    // own.
    const float taper = shape.Get("taper", key == "cone" ? 0.f : 1.f);
    return primitives::Cylinder(size.x, size.x * taper, size.y, shape.Get("bevel", 0.f), ReadSpin(shape));
}

Geometry Sphere(RecordReader& shape, Key key) {
    const primitives::Spin spin = ReadSpin(shape);
    // The usual number follows the sides, already reduced for the distance: 5 rings for 10 sides,
    // 4 for 8. A given "rings" is not reduced.
    const int rings = shape.Count("rings", std::max(spin.sides / 2, 2), 2);
    // A unit sphere is stretched by the three radii, so it can be an ellipsoid.
    return Scaled(primitives::Sphere(1, rings, spin), shape.Require<Vec3>(key));
}

Geometry Dome(RecordReader& shape, Key key) {
    return Scaled(primitives::Dome(1, shape.Count("rings", 3, 1), ReadSpin(shape)), shape.Require<Vec3>(key));
}

Geometry Capsule(RecordReader& shape, Key key) {
    const auto size = shape.Require<Vec2>(key);
    return primitives::Capsule(size.x, size.y, shape.Count("rings", 2, 1), ReadSpin(shape));
}

Geometry Torus(RecordReader& shape, Key key) {
    const auto radii = shape.Require<Vec2>(key);
    return primitives::Torus(radii.x, radii.y, shape.Count("rings", 6, 3), ReadSpin(shape));
}

Geometry Lathe(RecordReader& shape, Key key) { return primitives::Lathe(ReadPath(shape, key, false), ReadSpin(shape)); }

Geometry Rod(RecordReader& shape, Key key) {
    const float radius = shape.Require<float>(key), taper = shape.Get("taper", 1.f);
    const auto points = shape.Require<std::vector<Vec3>>("through");
    const primitives::Spin spin = ReadSpin(shape, 6);
    // Must come before radiusAt is used, which divides by the number of points less one.
    if (points.size() < 2) shape.Fail("a rod goes through two or more points");

    Geometry rod;
    // Thins by the count of points, not by length: a radius of 1 and a taper of 0.5 over three
    // points give 1, 0.75 and 0.5.
    const auto radiusAt = [&](float point) { return radius * Lerp(1.f, taper, point / (points.size() - 1)); };
    for (std::size_t i = 1; i < points.size(); ++i) {
        const Vec3 span = points[i] - points[i - 1];
        // Each stretch is a cylinder of its own around the middle of its span. The quarter turn
        // lays its y axis along z, which LookRotation then aims at the next point.
        rod.Append(primitives::Cylinder(radiusAt(i - 1), radiusAt(i), Length(span), 0, spin),
                   Compose(points[i] - span / 2.f, LookRotation(span) * Euler(90, 0, 0), kOne));
    }
    return rod;
}

Geometry Extrude(RecordReader& shape, Key key) {
    return primitives::Extrude(ReadPath(shape, key, true), shape.Require<float>("depth"), shape.Get("bevel", 0.f));
}

// Starts at [0, 1] and goes round towards [1, 0]. The radius may be a number or a Vec2, which
// stretches the two directions separately.
std::vector<Vec2> Around(int corners, const auto& radiusOf) {
    std::vector<Vec2> outline;
    for (int i = 0; i < corners; ++i) {
        const float angle = 2 * kPi * i / corners;
        outline.push_back(Vec2(std::sin(angle), std::cos(angle)) * radiusOf(i));
    }
    return outline;
}

Geometry Star(RecordReader& shape, Key key) {
    const auto radii = shape.Require<Vec2>(key);
    // Even corners take the first radius and odd ones the second, so 5 points make 10 corners.
    const auto outline = Around(2 * shape.Count("points", 5, 2), [&](int corner) { return radii[corner % 2]; });
    const float depth = shape.Get("depth", 0.f);
    // "bevel" is read only for a star with depth; on a flat one it counts as an unknown field.
    return depth > 0 ? primitives::Extrude(outline, depth, shape.Get("bevel", 0.f)) : primitives::Flat(outline);
}

Geometry Flat(RecordReader& shape, Key key) {
    // The key must be present, which ReadPrimitive has made sure of. More than two entries are an
    // outline, anything else is the size of a rectangle.
    const DataCursor value = *shape.Find(key);
    if (value.data.IsList() && value.ListSize() > 2) return primitives::Flat(ReadPath(shape, key, true));
    const Vec2 half = shape.Require<Vec2>(key) / 2.f;
    return primitives::Flat(std::array{-half, Vec2(half.x, -half.y), half, Vec2(-half.x, half.y)});
}

Geometry Patch(RecordReader& shape, Key key) {
    const auto radii = shape.Require<Vec2>(key);
    const float wobble = shape.Get("wobble", 0.2f);
    // Read here and not through ReadSpin, so the outline of a patch is the same at every detail.
    const int sides = shape.Count("sides", 16, 3);
    RandomStream random(shape.Get("seed", 0));
    // Two slow waves around the rim make a blob; noise at each corner would make a saw.
    const Vec2 phases{random.Range(0.f, 2 * kPi), random.Range(0.f, 2 * kPi)};
    return primitives::Flat(Around(sides, [&](int corner) {
        const float angle = 2 * kPi * corner / sides;
        // The two sines add up to 2 at most, so the radii stay within the share "wobble" of their
        // size: 0.8 to 1.2 times for 0.2. Whole waves per turn let the ends meet.
        return radii * (1 + wobble * 0.5f * (std::sin(2 * angle + phases.x) + std::sin(3 * angle + phases.y)));
    }));
}

Geometry Ribbon(RecordReader& shape, Key key) {
    const std::vector<Vec2> path = ReadPath(shape, key, false);
    const float width = shape.Require<float>("width");
    const Vec2 dash = shape.Get("dash", Vec2(0));
    // Without this test a step of zero or less would keep the loop below from ending.
    if (dash.x <= 0 || dash.y < 0) return primitives::Ribbon(path, width);

    Geometry dashes;
    // A path of length 10 with dashes of 2 and gaps of 1 has dashes starting at 0, 3, 6 and 9.
    // PointAlong stops at the end of the path, so the last is only 1 long. Each dash is straight,
    // even across a bend.
    for (float start = 0, end = PathLength(path); start < end; start += dash.x + dash.y) {
        dashes.Append(primitives::Ribbon(std::array{PointAlong(path, start), PointAlong(path, start + dash.x)}, width));
    }
    return dashes;
}

// One row of the table that ReadPrimitive searches in order. The keys are literals, which suits
// RecordReader, as it keeps views of the keys it was asked for.
struct Kind {
    Key key;
    Geometry (*read)(RecordReader&, Key);
    bool isOutline = false;
};

constexpr Kind kKinds[] = {
    {"box", Box},         {"wedge", Wedge},           {"cylinder", Cylinder}, {"cone", Cylinder}, {"sphere", Sphere},
    {"dome", Dome},       {"capsule", Capsule},       {"torus", Torus},       {"lathe", Lathe},   {"rod", Rod},
    {"star", Star, true}, {"extrude", Extrude, true}, {"flat", Flat, true},   {"patch", Patch},   {"ribbon", Ribbon},
};

// Outlines are stood up so that their points read as [z, y] or [x, y]. Other kinds are rotated,
// which takes their y axis to x or z.
Mat4 ReadAxis(RecordReader& shape, bool isOutline) {
    const std::string axis = shape.Get<std::string>("axis", "y");
    if (axis == "x") return isOutline ? kPlanToSideView : glm::mat4_cast(Euler(0, 0, -90));
    if (axis == "z") return isOutline ? kPlanToFrontView : glm::mat4_cast(Euler(90, 0, 0));
    if (axis != "y") shape.Fail("an axis is \"x\", \"y\" or \"z\"");
    return Mat4(1);
}

}  // namespace

std::optional<Geometry> ReadPrimitive(RecordReader& shape, Detail detailWanted) {
    // Must be set before a reader runs. Being local to the thread, it lets several threads bake at
    // different details.
    detail = detailWanted;
    for (const Kind& kind : kKinds) {
        if (shape.Has(kind.key)) return Moved(kind.read(shape, kind.key), ReadAxis(shape, kind.isOutline));
    }
    // No key matched, which leaves the caller to try the kinds that are not primitives.
    return std::nullopt;
}

// A single number is a turn about y in degrees; any other form is left to ReadField.
Quat ReadRotation(RecordReader& record) {
    const auto value = record.Find("rotate");
    if (value && value->data.IsNumber()) return Euler(0, record.Get("rotate", 0.f), 0);
    return record.Get("rotate", kNoRotation);
}

// Checks the given points before smoothing: an open path needs two, a closed one three.
std::vector<Vec2> ReadPath(RecordReader& record, std::string_view key, bool closed) {
    const auto points = record.Require<std::vector<Vec2>>(key);
    if (points.size() < (closed ? 3u : 2u)) record.Fail("there are too few points");
    return SmoothPath(points, record.Count("curve", 1, 1), closed);
}

Vec2 PointAlong(std::span<const Vec2> path, float distance) {
    for (std::size_t i = 1; i < path.size(); ++i) {
        const float length = Distance(path[i - 1], path[i]);
        // The strict comparison passes over segments of no length, so InverseLerp has a real range
        // to work with when the distance is not negative. On the path (0, 0), (2, 0), (2, 2) a
        // distance of 3 leaves 1 for the second segment and gives (2, 1).
        if (distance < length) return Lerp(path[i - 1], path[i], InverseLerp(0, length, distance));
        distance -= length;
    }
    // A distance at or beyond the end gives the last point, so the path must not be empty.
    return path.back();
}

float PathLength(std::span<const Vec2> path) {
    float length = 0;
    for (std::size_t i = 1; i < path.size(); ++i) length += Distance(path[i - 1], path[i]);
    return length;
}

}  // namespace fb
