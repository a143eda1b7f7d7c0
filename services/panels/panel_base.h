#pragma once

#include "engine/scene/bound_event.h"
#include "engine/scene/component.h"

namespace fb {

class CanvasGroup;

/// A plain panel on a canvas group, for controls that data wires to "Show" and "Hide".
class PanelBase : public Component, public MethodSource {
public:
    Handle<CanvasGroup> canvasGroup;
    bool isShowing = false;
    /// Whether the native ad comes and goes with it.
    bool showOriginAds = false;

    virtual void Show();
    virtual void Hide();

    void ListFields(Fields& fields) override;
    void ListMethods(Methods& methods) override;

private:
    void SetShowing(bool isShown);
};

}  // namespace fb
