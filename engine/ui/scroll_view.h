#pragma once

#include "engine/ui/pointer_target.h"
#include "engine/ui/rect_transform.h"

namespace fb {

/// Lets a child that is taller than this object's rectangle be dragged up and down. It goes with a `RectMask`.
class ScrollView : public PointerTarget {
public:
    Handle<RectTransform> content;
    /// How far the content's top lies above the view's. It is kept within range.
    float scrolled = 0;

    void OnPress(Vec2 point) override { _lastPoint = point; }
    void OnDrag(Vec2 point) override;
    bool TakesOverDrags() const override { return true; }
    void ListFields(Fields& fields) override;

private:
    void OnLateUpdate() override;

    Vec2 _lastPoint{0};
};

}  // namespace fb
