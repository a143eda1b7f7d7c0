/*
 * Shows and hides a panel through its canvas group, so the object itself stays active throughout.
 * `Show` and `Hide` share `SetShowing`, which keeps `isShowing` in step with the group.
 */
#include "services/panels/panel_base.h"

#include "engine/ui/canvas.h"
#include "services/hooks/ads_manager.h"

namespace fb {

void PanelBase::Show() {
    SetShowing(true);
    if (showOriginAds) ZERodUvuvero::instance->showOriginAds(ZERodUvuvero::kPanelPlace);
}

void PanelBase::Hide() {
    SetShowing(false);
    if (showOriginAds) ZERodUvuvero::hideOriginAds(ZERodUvuvero::kPanelPlace);
}

void PanelBase::SetShowing(bool isShown) {
    isShowing = isShown;
    canvasGroup->alpha = isShown ? 1 : 0;
    // Alpha 0 only makes the panel invisible; without these two it could still take clicks meant
    // for what lies beneath.
    canvasGroup->interactable = isShown;
    canvasGroup->blocksPointer = isShown;
}

void PanelBase::ListFields(Fields& fields) { fields("canvasGroup", canvasGroup)("showOriginAds", showOriginAds); }

void PanelBase::ListMethods(Methods& methods) {
    methods("Show", this, &PanelBase::Show)("Hide", this, &PanelBase::Hide);
}

}  // namespace fb
