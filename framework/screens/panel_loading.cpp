/*
 * Turns panel requests into loaded templates. One command builds a `PanelVO` from a key and sends
 * it on as `DisplayPanel`; the other picks a process that loads at once or one that awaits the
 * load. Both processes end in `ReportLoad`, so listeners of `AfterRetrievedPanel` need not know
 * which one ran.
 */
#include "framework/screens/panel_loading.h"

#include "engine/core/assets.h"
#include "engine/core/log.h"
#include "engine/scene/templates.h"

namespace fb {
namespace {

std::string TemplatePathOf(const IPanelVO& panelVo) { return "Screens/" + panelVo.Key; }

void ReportLoad(ScreenSignals& signals, const std::shared_ptr<IPanelVO>& panelVo, SceneObject* prefab) {
    // A failed load is only logged; no signal tells the listeners.
    if (!prefab) return Log::Error("LoadFromResources! Panel not found!! {}", panelVo->Key);
    signals.AfterRetrievedPanel.Dispatch(panelVo, prefab);
}

}  // namespace

void OpenNormalPanelCommand::Execute() {
    const auto panelVo = std::make_shared<PanelVO>();
    panelVo->Key = _paramArgs->PanelKey;
    panelVo->LayerIndex = _paramArgs->LayerIndex;
    // The key doubles as the history name, because `RemoveSamePanels` looks for history entries by
    // the panel's key.
    panelVo->Name = _paramArgs->PanelKey;
    panelVo->IgnoreHistory = _paramArgs->IgnoreHistory;
    panelVo->Params = _paramArgs->PanelParam;
    _screenSignals->DisplayPanel.Dispatch(panelVo);
}

void RetrieveScreenPanelFromResourcesCommand::Execute() {
    if (*_paramSyncLoad) {
        const auto process = _processProvider->Get<RetrieveResourcesPanelSyncProcess>();
        process->PanelVo = _vo;
        process->Start();
    } else {
        const auto process = _processProvider->Get<RetrieveResourcesPanelProcess>();
        // The process goes back to the provider when its routine ends, so this command need not
        // wait for it.
        process->AutoReturn = true;
        process->VO = _vo;
        process->Start();
    }
}

void RetrieveResourcesPanelSyncProcess::DoStart() {
    const std::string path = TemplatePathOf(*PanelVo);
    // A path that does not exist becomes null and is reported like a failed load.
    ReportLoad(*_screenSignals, PanelVo, Assets::Exists(path) ? Templates::Load(path) : nullptr);
}

Routine RetrieveResourcesPanelProcess::Routine() {
    const TemplateLoad load = Templates::LoadAsync(TemplatePathOf(*VO));
    co_await load;
    ReportLoad(*_screenSignals, VO, load.Result());
}

}  // namespace fb
