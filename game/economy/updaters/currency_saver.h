#pragma once

#include "game/core/flow/base_updater_command.h"

namespace fb {

class IRuntimeLevelDataModel;
class StackableCurrency;
struct GameplaySignals;

/// Keeps the level's record of ground tags equal to what lies there, and lays a resumed level's tags out again.
class CurrencySaverUpdaterCommand : public BaseUpdaterCommand {
    void OnInit() override;
    void Record(StackableCurrency* tag);
    void Forget(StackableCurrency* tag);
    void Restore();

    Inject<GameplaySignals> _gameplaySignals{this};
    Inject<IRuntimeLevelDataModel> _runtimeLevelDataModel{this};
};

}  // namespace fb
