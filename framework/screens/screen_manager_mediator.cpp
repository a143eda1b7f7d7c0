/*
 * Runs the panels of one canvas. A request arrives as `DisplayPanel`, is noted in `_pendingLoads`
 * and goes out as `RetrievePanel`; the template comes back as `AfterRetrievedPanel`, and
 * `CreatePanel` removes what the request wants gone and puts the new panel on its layer. The
 * history and the current panels live in the screen model, which is updated along with the scene.
 * Clearing a layer also marks its unfinished loads, so that a late template opens nothing.
 */
#include "framework/screens/screen_manager_mediator.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/scene/scene_object.h"
#include "framework/screens/screen_manager.h"
#include "framework/screens/screen_model.h"
#include "framework/screens/screen_signals.h"

namespace fb {

void ScreenManagerMediator::OnRegister() {
    // Requests are checked against the layers, so these are collected before a signal can arrive.
    view->InitLayers();
    Listen(_screenSignals->AfterRetrievedPanel, &ScreenManagerMediator::CreatePanel);
    Listen(_screenSignals->DisplayPanel, &ScreenManagerMediator::OnDisplayPanel);
    Listen(_screenSignals->ClearLayerPanel, &ScreenManagerMediator::OnClearLayer);
    Listen(_screenSignals->GoBackScreen, &ScreenManagerMediator::OnBack);
    // This connection is kept in a member so that it can be cut alone, once the splash object has
    // been destroyed.
    _splashListener = _screenSignals->CloseSplashLayer.Connect(this, &ScreenManagerMediator::OnCloseSplashLayer);
}

void ScreenManagerMediator::OnDisplayPanel(const PanelVoPtr& panelVo) {
    if (!panelVo || panelVo->Key.empty()) return Log::Error("Panel is null");
    RetrievePanel(panelVo);
}

void ScreenManagerMediator::RetrievePanel(const PanelVoPtr& panelVo) {
    if (!LayerObject(panelVo->LayerIndex)) return Log::Error("There is no layer {}", panelVo->LayerIndex);
    // A failed load sends no answer. Its entry holds the request weakly, so it expires when nobody
    // else keeps the request, and it is swept out here.
    std::erase_if(_pendingLoads, [](const PendingLoad& failed) { return failed.panelVo.expired(); });
    // The entry must exist before the dispatch, since a synchronous load can reach `CreatePanel`
    // before `Dispatch` returns.
    _pendingLoads.push_back({panelVo, panelVo->LayerIndex});
    _screenSignals->RetrievePanel.Dispatch(panelVo, view->SyncLoad);
}

bool ScreenManagerMediator::FinishLoad(const PanelVoPtr& panelVo) {
    const auto load =
        std::ranges::find(_pendingLoads, panelVo, [](const PendingLoad& each) { return each.panelVo.lock(); });
    // A template that arrives without an entry counts as not dropped, and so it still opens.
    if (load == _pendingLoads.end()) return false;
    const bool isDropped = load->isDropped;
    _pendingLoads.erase(load);
    return isDropped;
}

void ScreenManagerMediator::CreatePanel(const PanelVoPtr& panelVo, SceneObject* prefab) {
    if (const bool isDropped = FinishLoad(panelVo); isDropped) return;
    // The layer is looked up again because it may have gone while the template was loading.
    SceneObject* layer = LayerObject(panelVo->LayerIndex);
    if (!layer) return Log::Error("There is no layer {}", panelVo->LayerIndex);

    // Old panels go before the new one is instantiated; otherwise `RemoveLayer` would take the new
    // one too.
    if (panelVo->RemoveSamePanels) RemoveSamePanels(panelVo->Key, *layer);
    if (panelVo->RemoveLayer) RemoveLayer(*layer);
    if (panelVo->RemoveAll) RemoveAllPanels();

    SceneObject* instance = prefab->Instantiate(layer);
    IPanel* panel = instance->Get<IPanel>();
    auto* panelView = dynamic_cast<MVCView*>(panel);
    if (!panelView) return Log::Error("This is not a view! ({})", instance->Path());

    // `vo` has to be set before the next two calls: `CastParams` may read it, and so may a
    // mediator when it registers, as `ConfirmPanelMediator` does for its icon.
    panel->vo = panelVo;
    panel->CastParams();
    panelView->Initialize();
    instance->SetParent(layer, Keep::LocalPose);
    instance->SetLocalScale(kOne);
    if (!panelVo->IgnoreHistory) _screenModel->History().push_back(panelVo);
    _screenModel->CurrentPanels().emplace_back(panel);
}

void ScreenManagerMediator::OnClearLayer(int layerIndex) {
    // `|=` keeps earlier marks: a load for layer 2 that was dropped stays dropped when layer 1 is
    // cleared next.
    for (PendingLoad& load : _pendingLoads) load.isDropped |= load.layerIndex == layerIndex;
    if (const SceneObject* layer = LayerObject(layerIndex)) RemoveLayer(*layer);
}

void ScreenManagerMediator::OnBack() {
    auto& history = _screenModel->History();
    if (history.size() <= 1) return;
    // With a history of A, B, C, this drops C and then takes B out as well, because `CreatePanel`
    // appends B again when it reopens. The result is A, B. `previous` is a copy that keeps the
    // request alive in between.
    history.pop_back();
    const PanelVoPtr previous = history.back();
    history.pop_back();
    _screenSignals->DisplayPanel.Dispatch(previous);
}

void ScreenManagerMediator::OnCloseSplashLayer() {
    if (view->CloseSplashScreen()) _splashListener.Disconnect();
}

void ScreenManagerMediator::RemoveSamePanels(const std::string& key, const SceneObject& layer) {
    for (IPanel* panel : layer.GetAllInChildren<IPanel>()) {
        if (!panel->vo || panel->vo->Key != key) continue;
        RemoveFromHistoryByNameFromLast(key);
        RemovePanel(panel);
    }
}

void ScreenManagerMediator::RemoveFromHistoryByNameFromLast(const std::string& name) {
    // The search runs from the newest entry and removes one match. From A, B, A, C, removing A
    // leaves A, B, C, and removing A again changes nothing.
    auto& history = _screenModel->History();
    // The first entry always stays.
    for (auto index = std::ssize(history) - 1; index >= 1; --index) {
        if (history[index]->Name != name) continue;
        history.erase(history.begin() + index);
        return;
    }
}

void ScreenManagerMediator::RemoveLayer(const SceneObject& layer) {
    // The copied child list keeps the loop valid while panels are removed. A child without an
    // `IPanel` gives null, which is logged, and the child stays.
    for (const SceneObject* child : std::vector(layer.Children())) RemovePanel(child->Get<IPanel>());
}

void ScreenManagerMediator::RemoveAllPanels() {
    // A copy is walked because `RemovePanel` erases from the list itself.
    for (IPanel* panel : std::vector(_screenModel->CurrentPanels())) RemovePanel(panel);
    _screenModel->CurrentPanels().clear();
}

// The object stays on its layer until the frame ends, so it can be removed, and reported, again.
void ScreenManagerMediator::RemovePanel(IPanel* panel) {
    if (!panel) return Log::Info("panel is null");
    std::erase(_screenModel->CurrentPanels(), panel);
    panel->PanelObject()->Destroy();
    if (panel->vo) _screenSignals->OnPanelClosed.Dispatch(panel->vo->Key, panel->vo->LayerIndex);
}

SceneObject* ScreenManagerMediator::LayerObject(int layerIndex) const {
    const auto& layers = view->Layers;
    // The range is tested before the lookup. A layer that has been destroyed counts as missing,
    // just like an index out of range.
    const bool exists = layerIndex >= 0 && layerIndex < std::ssize(layers) && layers[layerIndex];
    return exists ? layers[layerIndex]->Object() : nullptr;
}

}  // namespace fb
