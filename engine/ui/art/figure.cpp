/*
 * Builds figures as chains of points and measures signed distances to them. Curves and arcs are
 * cut into straight pieces when the figure is made, so DistanceTo needs to handle only segments.
 * The margin is taken off the distance at the end, which gives round corners, line widths and
 * growth without changing the points. Min and Max widen the points' bounds by the same margin.
 */
#include "engine/ui/art/figure.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <sstream>
#include <stdexcept>
#include <string>

namespace fb {

namespace {

constexpr int kPiecesPerCurve = 10;
constexpr int kPiecesPerTurn = 48;

// Sine and negated cosine put 0 degrees at the top and 90 at the right, as y runs down.
Vec2 Heading(float degrees) { return {std::sin(glm::radians(degrees)), -std::cos(glm::radians(degrees))}; }

/// Continues `chain` along the Bézier curve from its last point through `controls`.
void AppendCurve(std::vector<Vec2>& chain, std::vector<Vec2> controls) {
    controls.insert(controls.begin(), chain.back());
    for (int piece = 1; piece <= kPiecesPerCurve; ++piece) {
        std::vector<Vec2> points = controls;
        // De Casteljau's method: each round mixes neighbouring points until one is left. Halfway
        // along (0,0), (10,0), (10,10), the first round gives (5,0) and (10,5), the second
        // (7.5,2.5).
        for (size_t count = points.size() - 1; count > 0; --count) {
            for (size_t i = 0; i < count; ++i) {
                points[i] = glm::mix(points[i], points[i + 1], float(piece) / kPiecesPerCurve);
            }
        }
        chain.push_back(points[0]);
    }
}

}  // namespace

Figure Figure::Path(std::string_view commands) {
    const auto malformed = [&] { return std::invalid_argument("malformed path \"" + std::string(commands) + '"'); };
    std::istringstream input{std::string(commands)};
    const auto readPoint = [&] {
        Vec2 point;
        if (!(input >> point.x >> point.y)) throw malformed();
        return point;
    };

    Figure figure;
    char command = 0;
    while (!(input >> std::ws).eof()) {
        // Without a new letter the previous command repeats, so "L 1 2 3 4" adds two points.
        if (std::isalpha(input.peek())) command = char(input.get());
        if (command == 'M') {
            figure._chains.push_back({readPoint()});
            // Further points after a move are lines, as SVG has it: "M 0 0 10 0" draws a line to
            // (10,0).
            command = 'L';
            continue;
        }
        if (figure._chains.empty()) throw malformed();
        std::vector<Vec2>& chain = figure._chains.back();
        switch (command) {
            case 'L': chain.push_back(readPoint()); break;
            // Braces evaluate their elements from left to right, so the points are read in the
            // order of the text.
            case 'Q': AppendCurve(chain, {readPoint(), readPoint()}); break;
            case 'C': AppendCurve(chain, {readPoint(), readPoint(), readPoint()}); break;
            case 'Z':
                chain.push_back(chain.front());
                // Numbers straight after Z have no command to repeat and are rejected as
                // malformed.
                command = 0;
                break;
            default: throw malformed();
        }
    }
    if (figure._chains.empty()) throw malformed();
    return figure;
}

Figure Figure::Ellipse(Vec2 centre, Vec2 radii) {
    // A circle becomes a box shrunk to its centre with the radius as margin, so its distances are
    // exact and not those of a polygon.
    if (radii.x == radii.y) return Box(centre, radii * 2.f, radii.x);
    Figure figure = Arc(Vec2(0), 1, 0, 360);
    for (Vec2& point : figure._chains[0]) point = centre + point * radii;
    return figure;
}

Figure Figure::Box(Vec2 centre, Vec2 size, float cornerRadius) {
    // The corners move in by the radius and the margin brings the edge back out: a 10 by 6 box
    // with radius 2 has its points at 3 and 1 from the centre, and its edge at 5 and 3.
    const Vec2 half = glm::max(size / 2.f - cornerRadius, 0.f);
    const Vec2 across(half.x, -half.y);
    Figure figure;
    figure._chains = {{centre - half, centre + across, centre + half, centre - across, centre - half}};
    figure._margin = cornerRadius;
    return figure;
}

Figure Figure::Arc(Vec2 centre, float radius, float fromDegrees, float toDegrees) {
    // A quarter turn gets 12 pieces. At least one is kept, so that the division below is valid
    // even for an empty arc.
    const int pieces = std::max(1, int(std::ceil(std::abs(toDegrees - fromDegrees) / 360 * kPiecesPerTurn)));
    Figure figure;
    std::vector<Vec2>& chain = figure._chains.emplace_back();
    for (int i = 0; i <= pieces; ++i) {
        chain.push_back(centre + Heading(glm::mix(fromDegrees, toDegrees, float(i) / pieces)) * radius);
    }
    return figure;
}

Figure Figure::Star(Vec2 centre, float outerRadius, float innerRadius, int points) {
    if (points < 2) throw std::invalid_argument("a star needs two points or more");
    Figure figure;
    std::vector<Vec2>& chain = figure._chains.emplace_back();
    // The last step repeats the first tip at 360 degrees, which closes the chain for a stroke too.
    for (int i = 0; i <= 2 * points; ++i) {
        chain.push_back(centre + Heading(180.f * i / points) * (i % 2 ? innerRadius : outerRadius));
    }
    return figure;
}

void Figure::Stroke(float width) {
    _isFilled = false;
    // Half the width lies on either side of the chain. This replaces the margin, so call it before
    // Grow.
    _margin = width / 2;
}

Figure Figure::Transformed(const glm::mat3& matrix) const {
    Figure moved = *this;
    for (std::vector<Vec2>& chain : moved._chains) {
        for (Vec2& point : chain) point = Vec2(matrix * Vec3(point, 1));
    }
    // The first column is where a unit step in x ends up, so its length is the scale. One number
    // can stand for both axes only because the scaling is even.
    moved._margin *= glm::length(Vec2(matrix[0]));
    return moved;
}

float Figure::DistanceTo(Vec2 point) const {
    float nearestSquared = INFINITY;
    bool isInside = false;
    for (const std::vector<Vec2>& chain : _chains) {
        // A filled chain is closed by a piece from its last point to its first. A line starts with
        // a piece of no length instead, and the tiny term in the divisor below keeps that from
        // dividing by zero.
        Vec2 from = _isFilled ? chain.back() : chain.front();
        for (const Vec2 to : chain) {
            const float dx = to.x - from.x, dy = to.y - from.y;
            const float px = point.x - from.x, py = point.y - from.y;
            const float along = std::clamp((px * dx + py * dy) / (dx * dx + dy * dy + 1e-12f), 0.f, 1.f);
            const float ox = px - dx * along, oy = py - dy * along;
            nearestSquared = std::min(nearestSquared, ox * ox + oy * oy);
            // Counts the edges crossed to the right of the point, flipping at each. The count runs
            // over all chains, so one chain within another cuts a hole whichever way it is drawn.
            // The first test also rules out level edges, so `dy` is not zero here.
            if ((from.y > point.y) != (to.y > point.y) && px < dx * py / dy) isInside = !isInside;
            from = to;
        }
    }
    return std::sqrt(nearestSquared) * (_isFilled && isInside ? -1 : 1) - _margin;
}

Vec2 Figure::Min() const {
    Vec2 least(INFINITY);
    for (const std::vector<Vec2>& chain : _chains) {
        for (const Vec2 point : chain) least = glm::min(least, point);
    }
    return least - _margin;
}

Vec2 Figure::Max() const {
    Vec2 most(-INFINITY);
    for (const std::vector<Vec2>& chain : _chains) {
        for (const Vec2 point : chain) most = glm::max(most, point);
    }
    return most + _margin;
}

}  // namespace fb
