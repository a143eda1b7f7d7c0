#pragma once

#include "framework/commands/command.h"

namespace fb {

struct ScreenSignals;
struct TutorialSignals;

/// Opens the screens that stay for the whole level.
class LevelStartCommand : public MVCCommand<> {
    Inject<ScreenSignals> _screenSignals{this};

    void Execute() override;
};

/// Starts the tutorial if it is due, and takes the splash down.
class StartGameCommand : public MVCCommand<> {
    Inject<TutorialSignals> _tutorialSignals{this};
    Inject<ScreenSignals> _screenSignals{this};

    void Execute() override;
};

}  // namespace fb
