/*
 * One constant table ties screen keys to layers, and opening or clearing a screen looks its key up
 * there to address the right layer.
 */
#include "game/core/signals/screen_keys.h"

#include <algorithm>

namespace fb {

std::span<const ScreenLayers::Entry> ScreenLayers::All() {
    using namespace ScreenKeys;
    // Static, so the returned span stays valid after the call. Equal numbers make screens share a
    // layer, as both rank screens do on 3.
    static constexpr Entry kLayers[]{
        {kJoystick, 0},           {kChargeButton, 1},     {kPlayerHealthBar, 2}, {kRankUpgradeProgress, 3},
        {kRankUpgraded, 3},       {kPlayerCurrency, 4},   {kWarProgress, 5},     {kSpecialItemProgress, 6},
        {kLocationIndicator, 7},  {kPlaneBomb, 8},        {kRateUs, 9},          {kCaptureEnemyFlagHint, 10},
        {kAirSupportRequest, 10}, {kDropPodRewarded, 11}, {kSettings, 12},       {kFade, 13},
    };
    return kLayers;
}

int ScreenLayers::GetLayer(std::string_view name) {
    for (const auto& [key, layer] : All())
        if (key == name) return layer;
    return -1;
}

int ScreenLayers::GetMaxLayerCount() { return std::ranges::max(All(), {}, &Entry::layer).layer; }

void ScreenSignalsExt::Open(ScreenSignals& screenSignals, std::string_view panelKey, AnyValue panelParam) {
    screenSignals.OpenPanel.Dispatch(
        {std::string(panelKey), ScreenLayers::GetLayer(panelKey), /*ignoreHistory=*/false, std::move(panelParam)});
}

// Clears by layer, not by screen: the key of one screen also clears another on the same layer. An
// unknown key dispatches -1.
void ScreenSignalsExt::Clear(ScreenSignals& screenSignals, std::string_view panelKey) {
    screenSignals.ClearLayerPanel.Dispatch(ScreenLayers::GetLayer(panelKey));
}

}  // namespace fb
