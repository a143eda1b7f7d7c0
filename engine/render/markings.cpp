/*
 * Breaks flat figures and dashed lines into small convex polygons for the draw list's flat batch.
 * Marking::Draw skips a figure that is out of view, opens an entry with its sorting keys, then
 * hands a pen with the matrix and colour to Trace, which works in the figure's own x and y. Reach
 * serves both the culling box and the size that rectangles and discs are traced to. LineRenderer
 * builds its corners in world space instead, without a pen.
 */
#include "engine/render/markings.h"

#include "engine/core/fields.h"
#include "engine/render/draw/draw_list.h"
#include "engine/render/draw/marking_pen.h"
#include "engine/render/material.h"
#include "engine/scene/scene_object.h"

namespace fb {
namespace {

// Swaps y and z, so that a figure's point (2, 3, 0) lands on its object's (2, 0, 3).
const Mat4 kLyingDown({1, 0, 0, 0}, {0, 0, 1, 0}, {0, 1, 0, 0}, {0, 0, 0, 1});

/// Clockwise from y.
Vec2 Direction(float degrees) { return {std::sin(degrees * kRadiansPerDegree), std::cos(degrees * kRadiansPerDegree)}; }

/// Has the same number of points for any size, so that two of them pair up into a border.
std::vector<Vec2> RoundedOutline(Vec2 half, float radius) {
    constexpr int kStepsPerCorner = 5;
    constexpr std::array kCorners{Vec2(1, 1), Vec2(1, -1), Vec2(-1, -1), Vec2(-1, 1)};
    // A border thicker than its figure asks for a negative inner size, which collapses here to a
    // line or a point.
    half = glm::max(half, 0.f);
    radius = std::clamp(radius, 0.f, std::min(half.x, half.y));
    std::vector<Vec2> outline;
    for (int corner = 0; corner < 4; ++corner) {
        // Both ends of the quarter turn are included, so a corner has six points, even with a
        // radius of 0, when all six coincide.
        for (float step = 0; step <= kStepsPerCorner; ++step) {
            outline.push_back(kCorners[corner] * (half - radius) +
                              radius * Direction(90 * (corner + step / kStepsPerCorner)));
        }
    }
    return outline;
}

/// Calls `dash(from, to)` for each drawn share of a stretch that lies from `start` to `end` along a dashed line.
void ForEachDash(float start, float end, float period, float share, const auto& dash) {
    if (period <= 0) return dash(0.f, 1.f);
    // Periods are counted from the start of the whole line, so the pattern runs on from stretch to
    // stretch. A start of 3 with a period of 2 begins at i = 1, whose dash sets out at 2, before
    // the stretch. A negative start needs the floor: -1 gives -1, not 0.
    for (int i = static_cast<int>(std::floor(start / period)); i * period < end; ++i) {
        const float from = InverseLerp(start, end, i * period), to = InverseLerp(start, end, (i + share) * period);
        if (from < to) dash(from, to);
    }
}

}  // namespace

void Marking::ListFields(Fields& fields) { fields("color", color)("upright", upright)("sortingOrder", sortingOrder); }

Bounds Marking::LocalBounds() const {
    const Vec2 size = 2.f * Reach();
    return Bounds::Around(kZero, upright ? Vec3(size, 0) : Vec3(size.x, 0, size.y));
}

void Marking::Draw(DrawList& list) const {
    if (!list.inView.Touches(WorldBounds())) return;
    list.flats.BeginMarking(sortingOrder, Object()->Position().y);
    MarkingPen pen(list.flats, upright ? Object()->WorldMatrix() : Object()->WorldMatrix() * kLyingDown, color);
    Trace(pen);
}

void Rectangle::ListFields(Fields& fields) {
    Marking::ListFields(fields);
    fields("width", width)("height", height)("cornerRadius", cornerRadius)("thickness", thickness)("dashes", dashes);
    fields("useFill", useFill)("fillStart", fillStart)("fillEnd", fillEnd);
    fields("fillColorStart", fillColorStart)("fillColorEnd", fillColorEnd);
}

Vec2 Rectangle::Reach() const { return glm::abs(Vec2(width, height)) / 2.f; }

void Rectangle::Trace(MarkingPen& pen) const {
    if (useFill) pen.UseGradient(fillStart, fillEnd, fillColorStart, fillColorEnd);
    const std::vector<Vec2> outer = RoundedOutline(Reach(), cornerRadius);
    if (thickness <= 0) return pen.FillConvex(outer);

    constexpr float kDashShare = 0.62f;
    // Taking the thickness off the radius too keeps the border even around corners: 4 by 2 with
    // radius 0.75 and thickness 0.5 gets an inner half size of 1.5 by 0.5 and a radius of 0.25.
    const std::vector<Vec2> inner = RoundedOutline(Reach() - thickness, cornerRadius - thickness);
    const auto next = [&](std::size_t i) { return (i + 1) % outer.size(); };
    float around = 0, travelled = 0;
    for (std::size_t i = 0; i < outer.size(); ++i) around += Distance(outer[i], outer[next(i)]);
    for (std::size_t i = 0; i < outer.size(); ++i) {
        const float start = std::exchange(travelled, travelled + Distance(outer[i], outer[next(i)]));
        // A whole number of periods fits the way around, so the pattern closes without a seam: 12
        // around with 6 dashes is a period of 2, of which 1.24 is drawn.
        ForEachDash(start, travelled, dashes > 0 ? around / dashes : 0, kDashShare, [&](float from, float to) {
            pen.FillConvex(std::array{Lerp(outer[i], outer[next(i)], from), Lerp(outer[i], outer[next(i)], to),
                                      Lerp(inner[i], inner[next(i)], to), Lerp(inner[i], inner[next(i)], from)});
        });
    }
}

void Disc::ListFields(Fields& fields) {
    Marking::ListFields(fields);
    fields("radius", radius)("thickness", thickness)("angleStart", angleStart)("angleEnd", angleEnd);
    fields("dashes", dashes)("dashShare", dashShare)("dashOffset", dashOffset);
}

Vec2 Disc::Reach() const { return Vec2(std::abs(radius) + std::max(thickness, 0.f) / 2); }

void Disc::Trace(MarkingPen& pen) const {
    const float outer = Reach().x, inner = thickness > 0 ? std::max(outer - thickness, 0.f) : 0;
    // Larger circles get finer steps: an outer radius of 1 takes 15 degrees a step, 4 takes 7.5.
    // The clamp also catches a radius of 0, where the division gives infinity.
    const float degreesPerStep = std::clamp(15 / std::sqrt(outer), 4.f, 30.f);
    // The angles may come in either order: 90 and -90 draw 180 degrees clockwise from -90.
    const float sweep = std::min(std::abs(angleEnd - angleStart), 360.f), first = std::min(angleStart, angleEnd);
    const float period = dashes > 0 ? sweep / dashes : 0;
    // Shifting the stretch back moves the dashes forward: with a period of 90 degrees and an
    // offset of 0.5 a full circle runs from -45 to 315, so the dash at 0 begins 45 degrees in.
    ForEachDash(-dashOffset * period, sweep - dashOffset * period, period, dashShare, [&](float from, float to) {
        const int steps = static_cast<int>(std::ceil((to - from) * sweep / degreesPerStep));
        for (float step = 0; step < steps; ++step) {
            const Vec2 a = Direction(first + sweep * Lerp(from, to, step / steps));
            const Vec2 b = Direction(first + sweep * Lerp(from, to, (step + 1) / steps));
            const std::array piece{a * outer, b * outer, b * inner, a * inner};
            // Without a hole both inner corners fall on the centre, so one is left off and the
            // piece is a triangle.
            pen.FillConvex(std::span(piece).first(inner > 0 ? 4 : 3));
        }
    });
}

void Polygon::ListFields(Fields& fields) {
    Marking::ListFields(fields);
    fields("points", points);
}

Vec2 Polygon::Reach() const {
    Vec2 reach(0);
    for (const Vec2 point : points) reach = glm::max(reach, glm::abs(point));
    return reach;
}

void Polygon::Trace(MarkingPen& pen) const {
    const std::vector<std::uint32_t> corners = Triangulate(points);
    for (std::size_t i = 0; i < corners.size(); i += 3) {
        pen.FillConvex(std::array{points[corners[i]], points[corners[i + 1]], points[corners[i + 2]]});
    }
}

void LineRenderer::ListFields(Fields& fields) {
    fields("positions", positions)("useWorldSpace", useWorldSpace)("width", width)("color", color);
    fields("dashLength", dashLength)("sortingOrder", sortingOrder);
}

Bounds LineRenderer::LocalBounds() const {
    Bounds bounds;
    for (const Vec3 point : positions) bounds.Include(useWorldSpace ? Object()->InverseTransformPoint(point) : point);
    return bounds;
}

void LineRenderer::Draw(DrawList& list) const {
    const int last = static_cast<int>(positions.size()) - 1;
    if (last < 1) return;
    const auto point = [&](int i) { return useWorldSpace ? positions[i] : Object()->TransformPoint(positions[i]); };
    const bool isClosed = positions.front() == positions.back();
    const auto sideOfStretch = [&](int i) {
        // In a closed line the last stretch comes before the first: with 5 points, so 4 stretches,
        // -1 becomes 3 and 4 becomes 0. In an open one each end uses its own stretch twice.
        i = isClosed ? (i + last) % last : std::clamp(i, 0, last - 1);
        return Normalized(Cross(kUp, point(i + 1) - point(i)));
    };
    const auto sideAtPoint = [&](int i) {
        const Vec3 before = sideOfStretch(i - 1), after = sideOfStretch(i);
        // Lengthens the side at a bend so that the band keeps its width: straight on it is half
        // the width, at a right angle about 0.71 of it. The floor of 0.5 takes over at turns
        // beyond 120 degrees and keeps the side from growing past the full width.
        return (before + after) * (width / 2 / std::max(1 + Dot(before, after), 0.5f));
    };

    list.flats.BeginMarking(sortingOrder, point(0).y);
    const Vec4 paint = FlatBatch::Premultiplied(ToVector(color));
    float travelled = 0;
    for (int i = 0; i < last; ++i) {
        const float start = std::exchange(travelled, travelled + Distance(point(i), point(i + 1)));
        const auto corner = [&](float share, float side) -> FlatBatch::Corner {
            return {Lerp(point(i) + side * sideAtPoint(i), point(i + 1) + side * sideAtPoint(i + 1), share), paint};
        };
        ForEachDash(start, travelled, 2 * dashLength, 0.5f, [&](float from, float to) {
            list.flats.AddPolygon(std::array{corner(from, -1), corner(from, 1), corner(to, 1), corner(to, -1)});
        });
    }
}

}  // namespace fb
