#pragma once

#include <memory>

#include "framework/commands/command.h"

// The two ways in which the level-up reactions are set off.

namespace fb {

class HqBuildingVo;
class IGameModel;
class IRuntimeHqModel;
struct ModelSignals;

/// Spends the next level's price from the building's purse and raises its level. Does nothing unless the purse holds
/// all of it.
class UpgradeHqBuildingCommand : public MVCCommand<std::shared_ptr<HqBuildingVo>, bool> {
    void Execute(std::shared_ptr<HqBuildingVo> hqBuildingVo, bool dispatchNextLevelUpdated) override;

    Inject<ModelSignals> _modelSignals{this};
};

/// Applies every level-up reaction to a freshly loaded base. The game is blocked meanwhile, which keeps it silent.
class UpdateAllHqBuildingCommand : public MVCCommand<> {
    void Execute() override;

    Inject<IRuntimeHqModel> _runtimeHqModel{this};
    Inject<ModelSignals> _modelSignals{this};
    Inject<IGameModel> _gameModel{this};
};

}  // namespace fb
