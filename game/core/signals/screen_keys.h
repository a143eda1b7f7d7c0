#pragma once

#include <span>
#include <string_view>

#include "framework/screens/screen_signals.h"

namespace fb {

/// Each key is also the name of the screen's template under "Screens/".
namespace ScreenKeys {

inline constexpr std::string_view kJoystick = "Joystick";
inline constexpr std::string_view kChargeButton = "ChargeButton";
inline constexpr std::string_view kPlayerHealthBar = "PlayerHealthBar";
inline constexpr std::string_view kRankUpgradeProgress = "RankUpgradeProgress";
inline constexpr std::string_view kRankUpgraded = "RankUpgraded";
inline constexpr std::string_view kPlayerCurrency = "PlayerCurrency";
inline constexpr std::string_view kWarProgress = "WarProgress";
inline constexpr std::string_view kSpecialItemProgress = "SpecialItemProgress";
inline constexpr std::string_view kLocationIndicator = "LocationIndicator";
inline constexpr std::string_view kPlaneBomb = "PlaneBomb";
inline constexpr std::string_view kRateUs = "RateUs";
inline constexpr std::string_view kCaptureEnemyFlagHint = "CaptureEnemyFlagHint";
inline constexpr std::string_view kAirSupportRequest = "AirSupportRequest";
inline constexpr std::string_view kDropPodRewarded = "DropPodRewarded";
inline constexpr std::string_view kSettings = "Settings";
inline constexpr std::string_view kFade = "Fade";

}  // namespace ScreenKeys

/// The display layer of each screen. Screens that share a layer replace and clear one another.
namespace ScreenLayers {

struct Entry {
    std::string_view key;
    int layer;
};

/// From the back layer to the front.
std::span<const Entry> All();
/// -1 for an unknown key.
int GetLayer(std::string_view name);
/// The highest layer number, which is one less than the number of layers.
int GetMaxLayerCount();

}  // namespace ScreenLayers

/// Opens and clears screens by key. Both remove whatever is on the key's layer.
namespace ScreenSignalsExt {

void Open(ScreenSignals& screenSignals, std::string_view panelKey, AnyValue panelParam = {});
void Clear(ScreenSignals& screenSignals, std::string_view panelKey);

}  // namespace ScreenSignalsExt

}  // namespace fb
