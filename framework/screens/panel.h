#pragma once

#include <functional>
#include <memory>
#include <string>

#include "framework/kernel/values.h"

namespace fb {

class SceneObject;

using PanelCallback = std::function<void()>;

/// Which panel to show, where, and what has to go first.
struct IPanelVO {
    virtual ~IPanelVO() = default;

    /// The panel's name in the history.
    std::string Name;
    int LayerIndex = 0;
    bool RemoveAll = false;
    bool RemoveLayer = false;
    bool RemoveSamePanels = false;
    /// This and `OnCancel` are for the panel itself to read.
    bool NotCancellable = false;
    PanelCallback OnCancel;
    /// The template is "Screens/" followed by this.
    std::string Key;
    /// The caller's parameter: `vo->Params.As<IndicateLocationArgs>()`.
    AnyValue Params;
    bool IgnoreHistory = false;
};

/// A panel that has its layer to itself.
struct PanelVO : IPanelVO {
    PanelVO() { RemoveLayer = RemoveSamePanels = true; }
};

/// A view that the screen system can show.
class IPanel {
public:
    virtual ~IPanel() = default;

    virtual SceneObject* PanelObject() const = 0;
    /// Runs when `vo` has been set, before the view registers.
    virtual void CastParams() {}

    /// Set after the create hook and before the mediator is made.
    std::shared_ptr<IPanelVO> vo;
};

}  // namespace fb
