/*
 * Adds the pointer's vertical moves to `scrolled`, then clamps it and places the content.
 */
#include "engine/ui/scroll_view.h"

namespace fb {

void ScrollView::OnDrag(Vec2 point) { scrolled += point.y - std::exchange(_lastPoint, point).y; }

void ScrollView::ListFields(Fields& fields) { fields("content", content); }

void ScrollView::OnLateUpdate() {
    if (!content) return;
    const Rect view = LocalRectOf(*Object());
    const Rect whole = content->LocalRect();
    scrolled = std::clamp(scrolled, 0.f, std::max(0.f, whole.Size().y - view.Size().y));
    SceneObject& moved = *content->Object();
    // At 0 the two tops meet; content 500 tall in a view of 300 rises by up to 200.
    moved.SetLocalPosition(WithY(moved.LocalPosition(), view.max.y - whole.max.y + scrolled));
}

}  // namespace fb
