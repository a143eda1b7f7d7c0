#pragma once

#include <vector>

#include "framework/views/view.h"

namespace fb {

/// Marks an object whose children are the panels of one layer.
class ScreenLayer : public Component {
public:
    int childCount() const;
    SceneObject* GetChild(int index) const;
};

/// The view of a canvas's layers.
class ScreenManager : public MVCView {
public:
    /// Numbers the active layers on and below this object, in hierarchy order.
    void InitLayers();
    /// False when there is no splash object.
    bool CloseSplashScreen();

    void ListFields(Fields& fields) override;

    /// Shows a panel inside the request for it, and not on a later frame.
    bool SyncLoad = false;
    std::vector<Handle<ScreenLayer>> Layers;
    Handle<SceneObject> SplashScreen;
};

}  // namespace fb
