#pragma once

#include <vector>

#include "engine/render/renderer.h"

namespace fb {

class MarkingPen;

/// A flat, see-through figure in the world. It lies on the ground: its x and y are its object's x and z.
class Marking : public Renderer {
public:
    Color color = kWhite;
    /// Stands it up, so that its y is its object's y.
    bool upright = false;
    /// Higher ones draw over lower ones; equal ones draw from the ground up.
    int sortingOrder = 0;

    Bounds LocalBounds() const final;
    void ListFields(Fields& fields) override;

private:
    /// How far the figure reaches from its origin, along its x and y.
    virtual Vec2 Reach() const = 0;
    virtual void Trace(MarkingPen& pen) const = 0;
    void Draw(DrawList& list) const final;
};

/// A rectangle around its origin, with round corners and, if wanted, a linear gradient.
class Rectangle : public Marking {
public:
    float width = 1;
    float height = 1;
    float cornerRadius = 0;
    /// Above 0, only a border this wide is drawn, inside the edge.
    float thickness = 0;
    /// How many dashes the border is broken into; 0 for none.
    int dashes = 0;

    /// Colours it, in place of `color`, by where each point lies between `fillStart` and `fillEnd`. Those are in the
    /// figure's own x and y, wherever it lies; z is ignored.
    bool useFill = false;
    Vec3 fillStart = kZero;
    Vec3 fillEnd = kUp;
    Color fillColorStart = kWhite;
    Color fillColorEnd = kBlack;

    void ListFields(Fields& fields) override;

private:
    Vec2 Reach() const override;
    void Trace(MarkingPen& pen) const override;
};

/// A disc, a ring or a part of one.
class Disc : public Marking {
public:
    float radius = 1;
    /// Above 0, only a ring this wide is drawn, centred on the radius.
    float thickness = 0;
    /// Degrees, clockwise from the figure's y.
    float angleStart = 0;
    float angleEnd = 360;
    /// How many dashes it is broken into; 0 for none.
    int dashes = 0;
    /// How much of the way from one dash to the next is drawn.
    float dashShare = 0.6f;
    /// At 1 each dash has moved to the next one's place.
    float dashOffset = 0;

    void ListFields(Fields& fields) override;

private:
    Vec2 Reach() const override;
    void Trace(MarkingPen& pen) const override;
};

/// A filled outline that does not cross itself. A change to its points shows in the next frame.
class Polygon : public Marking {
public:
    std::vector<Vec2> points;

    void ListFields(Fields& fields) override;

private:
    Vec2 Reach() const override;
    void Trace(MarkingPen& pen) const override;
};

/// A band through a list of points, lying level. It closes when its last point is its first.
class LineRenderer : public Renderer {
public:
    std::vector<Vec3> positions;
    bool useWorldSpace = true;
    float width = 0.2f;
    Color color = kWhite;
    /// Of a dash and of the gap after it; 0 for an unbroken line.
    float dashLength = 0;
    int sortingOrder = 0;

    Bounds LocalBounds() const override;
    void ListFields(Fields& fields) override;

private:
    void Draw(DrawList& list) const override;
};

}  // namespace fb
