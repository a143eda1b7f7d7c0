#pragma once

#include "engine/core/event.h"
#include "framework/context/context.h"
#include "framework/context/context_root.h"

namespace fb {

/// The wiring of one level, made anew for each. Its signals and models are made once and outlive it.
class LevelContext : public MVCContext {
public:
    void Launch() override;

private:
    void mapBindings() override;
    void OnRemove() override;

    void MapSignals();
    void MapModels();
    // These two are the tables in level_wiring.cpp.
    void MapManagers();
    void MapCommands();
    void LendToDebugOptions();

    void AdManagerOnOnConsentScreenVisibilityChanged(bool isVisible);

    Connection _consentScreen;
};

/// The level context's root. The manager views lie under its child "Managers".
class LevelRoot : public MVCContextRoot<LevelContext> {};

}  // namespace fb
