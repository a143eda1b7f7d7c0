#pragma once

#include "framework/kernel/signal.h"

namespace fb {

/// A level's way from loading through its sections to success.
struct LevelSignals {
    Signal<> InitializeCurrentLevel;
    Signal<> OnLevelInitilized;
    Signal<> LevelStart;
    Signal<> StartHandlers;
    Signal<> LevelSuccess;
    Signal<> LevelFail;
    Signal<> SaveLevel;
    Signal<> ReadyToSwitchNextLevel;
    Signal<> OnSectionComplete;
    Signal<> OnNewSectionLoaded;
    /// A failed initialisation is about to start the level again.
    Signal<> OnLevelAbandoned;
};

}  // namespace fb
