/*
 * Keeps the shared list of canvases in step with which are enabled; appending puts the latest one
 * last.
 */
#include "engine/ui/canvas.h"

#include "engine/core/fields.h"
#include "engine/platform/input.h"
#include "engine/ui/ui.h"

namespace fb {

// The search starts at the parent so that the canvas does not find itself.
bool Canvas::IsRoot() const { return !Object()->Parent() || !Object()->Parent()->GetInParent<Canvas>(); }

Rect Canvas::LocalRect() const { return Rect::Centred(Vec2(0), Input::ScreenSize()); }

void Canvas::ListFields(Fields& fields) { fields("sortingOrder", sortingOrder); }

void Canvas::OnEnable() { Ui::Get().canvases.push_back(this); }

void Canvas::OnDisable() { std::erase(Ui::Get().canvases, this); }

void CanvasGroup::ListFields(Fields& fields) {
    fields("alpha", alpha)("interactable", interactable)("blocksPointer", blocksPointer);
}

}  // namespace fb
