/*
 * Holds the open panels, the history and the table from screen type to key, and turns a request
 * for a screen type into a signal. Both ways of opening look up the key first and then dispatch,
 * so the panel itself is put up by whoever listens.
 */
#include "framework/screens/screen_model.h"

#include <algorithm>

#include "engine/core/log.h"
#include "framework/screens/screen_signals.h"

namespace fb {

std::vector<Handle<IPanel>>& ScreenModel::CurrentPanels() {
    // A handle whose panel is gone tests false, so dead ones are dropped at each read.
    // `HasScreenOpened` relies on this when it dereferences every handle.
    std::erase_if(_currentPanels, [](const Handle<IPanel>& panel) { return !panel; });
    return _currentPanels;
}

bool ScreenModel::HasScreenOpened(std::string_view key) {
    return std::ranges::any_of(CurrentPanels(), [&](const Handle<IPanel>& panel) { return panel->vo->Key == key; });
}

std::string ScreenModel::GetHistoryData() const {
    std::string names;
    for (const auto& entry : _history) names += entry->Name + ",";
    return names;
}

void ScreenModel::AddMapping(TypeKey screenViewType, std::string key) {
    _screenMapping.try_emplace(screenViewType, std::move(key));
}

std::string ScreenModel::GetScreenKeyWithType(TypeKey screenViewType) const {
    if (const auto found = _screenMapping.find(screenViewType); found != _screenMapping.end()) return found->second;
    Log::Error("Screen Mapping Not Found! with this key: {}", screenViewType->SimpleName());
    return {};
}

void ScreenModel::Display(TypeKey screenViewType, const std::shared_ptr<IPanelVO>& panelVO) {
    // The key must be set before the dispatch, because the signal carries nothing but this object.
    panelVO->Key = GetScreenKeyWithType(screenViewType);
    _screenSignals->DisplayPanel.Dispatch(panelVO);
}

void ScreenModel::Open(TypeKey screenViewType, int layerIndex, bool ignoreHistory, AnyValue screenParam) {
    _screenSignals->OpenPanel.Dispatch(
        {GetScreenKeyWithType(screenViewType), layerIndex, ignoreHistory, std::move(screenParam)});
}

}  // namespace fb
