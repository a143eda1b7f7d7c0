#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/screens/panel.h"
#include "framework/views/mediator.h"

namespace fb {

class IScreenModel;
class ScreenManager;
struct ScreenSignals;

/// Puts panels on the manager's layers and takes them off again. It goes on while the manager is disabled.
class ScreenManagerMediator : public Mediator<ScreenManager> {
    using PanelVoPtr = std::shared_ptr<IPanelVO>;

    struct PendingLoad {
        std::weak_ptr<IPanelVO> panelVo;
        int layerIndex;
        bool isDropped = false;
    };

    void OnRegister() override;
    void OnRemove() override { _splashListener.Disconnect(); }
    void OnEnabled() override {}
    void OnDisabled() override {}

    void OnDisplayPanel(const PanelVoPtr& panelVo);
    void RetrievePanel(const PanelVoPtr& panelVo);
    void CreatePanel(const PanelVoPtr& panelVo, SceneObject* prefab);
    void OnClearLayer(int layerIndex);
    void OnBack();
    void OnCloseSplashLayer();

    /// Takes the load off the pending list, and says whether its layer was cleared meanwhile.
    bool FinishLoad(const PanelVoPtr& panelVo);
    void RemoveSamePanels(const std::string& key, const SceneObject& layer);
    void RemoveFromHistoryByNameFromLast(const std::string& name);
    void RemoveLayer(const SceneObject& layer);
    void RemoveAllPanels();
    void RemovePanel(IPanel* panel);
    /// Null when there is no such layer.
    SceneObject* LayerObject(int layerIndex) const;

    Inject<IScreenModel> _screenModel{this};
    Inject<ScreenSignals> _screenSignals{this};
    std::vector<PendingLoad> _pendingLoads;
    Connection _splashListener;
};

}  // namespace fb
