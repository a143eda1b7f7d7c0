#pragma once

#include "engine/core/fields.h"
#include "engine/core/rect.h"
#include "engine/scene/scene_object.h"

namespace fb {

/// Gives an object on a canvas a rectangle, tied to its parent's. The object keeps its ordinary pose, so the ordinary
/// setters and tweens move it, and its world position is its pivot's place on the screen. When the anchors' place
/// changes the object is carried along. An object without this component has its parent's rectangle.
class RectTransform : public Component {
public:
    /// Shares of the parent's rectangle. Where they differ, the rectangle stretches with its parent's.
    Vec2 anchorMin{0.5f};
    Vec2 anchorMax{0.5f};
    /// The share of its own rectangle at which the object's origin lies.
    Vec2 pivot{0.5f};
    /// Added to the span between the anchors.
    Vec2 size{0};

    /// The pivot's offset from the anchors: what data gives as the position.
    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 position);
    /// In the object's own space.
    Rect LocalRect() const;

    /// Carries the object to where its anchors now lie.
    void FollowAnchors();

    void ListFields(Fields& fields) override;

private:
    Vec2 _anchorPoint{0};
};

/// The rectangle of any object on a canvas, in its own space.
Rect LocalRectOf(const SceneObject& object);
/// The upright bounds of that rectangle on the screen.
Rect ScreenRectOf(const SceneObject& object);

/// Lays its object's children out in one row or column, centred across it. Those that are inactive or have scale 0
/// take no room. It sets their positions every frame.
class LinearLayout : public Component {
public:
    enum class Direction { ROW, COLUMN };

    Direction direction = Direction::COLUMN;
    float spacing = 0;
    /// Before the first child and after the last.
    float padding = 0;
    /// Where the children stand in room to spare: 0 at the left or top, 0.5 in the middle, 1 at the far end.
    float alignment = 0;
    /// Makes the object's own rectangle as long as its contents.
    bool fitSize = false;

    void Arrange();

    void ListFields(Fields& fields) override;
};

/// Applies anchors and layouts from `root` down. This happens by itself on instantiation and in every frame.
void LayOut(SceneObject& root, Inactive inactive = Inactive::Include);

/// The node that the shorthand "rect" stands for: an optional anchor name, then optionally x, y, width and height.
Data ExpandRect(const DataCursor& at);

}  // namespace fb
