#pragma once

#include <memory>
#include <string>
#include <utility>

#include "framework/kernel/signal.h"
#include "framework/screens/panel.h"

namespace fb {

/// A request to show a panel in place of whatever is on its layer.
struct OpenNormalPanelArgs {
    OpenNormalPanelArgs(std::string key, bool ignoreHistory, AnyValue param = {})
        : OpenNormalPanelArgs(std::move(key), 0, ignoreHistory, std::move(param)) {}
    OpenNormalPanelArgs(std::string key, int layerIndex, bool ignoreHistory, AnyValue param = {})
        : PanelKey(std::move(key)),
          LayerIndex(layerIndex),
          IgnoreHistory(ignoreHistory),
          PanelParam(std::move(param)) {}

    std::string PanelKey;
    int LayerIndex;
    bool IgnoreHistory;
    AnyValue PanelParam;
};

/// Through these any context opens and clears panels, while the UI context does the work.
struct ScreenSignals {
    Signal<OpenNormalPanelArgs> OpenPanel;
    Signal<std::shared_ptr<IPanelVO>> DisplayPanel;
    /// With whether to load at once.
    Signal<std::shared_ptr<IPanelVO>, bool> RetrievePanel;
    /// Also drops the panels that are still loading for that layer.
    Signal<int> ClearLayerPanel;
    /// With the loaded template.
    Signal<std::shared_ptr<IPanelVO>, Handle<SceneObject>> AfterRetrievedPanel;
    /// The panel's key and layer.
    Signal<std::string, int> OnPanelClosed;
    Signal<> GoBackScreen;
    Signal<> CloseSplashLayer;
};

}  // namespace fb
