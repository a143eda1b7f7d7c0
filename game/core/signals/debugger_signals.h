#pragma once

#include "framework/kernel/signal.h"

namespace fb {

/// What the debug options and the edition's reward buttons ask of the game.
struct DebuggerSignals {
    /// The level's index.
    Signal<int> OnSwitchLevelClick;
    Signal<> OnSpawnAirSupportClick;
    Signal<> OnSpawnDropPodClick;
    Signal<> OnAttachMechMountClick;
    Signal<> OnClearAnyMountClick;
    Signal<> OnPowerClick;
    Signal<> OnPowerStop;
    Signal<> OnPodClick;
    Signal<> OnMagnetStop;
    Signal<> OnShieldStart;
    Signal<> OnShieldStop;
    Signal<> OnHorseStart;
    Signal<> OnHorseStop;
};

}  // namespace fb
