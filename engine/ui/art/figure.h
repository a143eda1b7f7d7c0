#pragma once

#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace fb {

/// A flat figure as chains of straight pieces, either filled or drawn as a line, that can tell how far any point is
/// from its edge. As in icon files y runs down, and angles are degrees, clockwise from the top.
class Figure {
public:
    /// Absolute SVG path commands: M, L, Q, C and Z. Throws on anything else.
    static Figure Path(std::string_view commands);
    static Figure Ellipse(Vec2 centre, Vec2 radii);
    static Figure Box(Vec2 centre, Vec2 size, float cornerRadius);
    static Figure Arc(Vec2 centre, float radius, float fromDegrees, float toDegrees);
    static Figure Star(Vec2 centre, float outerRadius, float innerRadius, int points);

    /// Makes it a line of this width with round ends, in place of the area that the line encloses.
    void Stroke(float width);
    /// Moves the edge outwards, which rounds the corners.
    void Grow(float distance) { _margin += distance; }
    /// `matrix` may move, turn, mirror and scale evenly.
    Figure Transformed(const glm::mat3& matrix) const;

    /// Negative inside.
    float DistanceTo(Vec2 point) const;
    Vec2 Min() const;
    Vec2 Max() const;

private:
    std::vector<std::vector<Vec2>> _chains;
    float _margin = 0;
    bool _isFilled = true;
};

}  // namespace fb
