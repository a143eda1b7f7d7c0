/*
 * Shows or hides a screen by setting its canvas group's alpha to 1 or 0, without opening or
 * closing it.
 */
#include "game/presentation/screens/base_screen.h"

#include "engine/core/fields.h"
#include "engine/ui/canvas.h"

namespace fb {

void BaseMVCScreenView::Show() { _canvasGroup->alpha = 1; }

void BaseMVCScreenView::Hide() { _canvasGroup->alpha = 0; }

void BaseMVCScreenView::ListFields(Fields& fields) {
    MVCScreenView::ListFields(fields);
    fields("canvasGroup", _canvasGroup)("startHidden", startHidden);
}

}  // namespace fb
