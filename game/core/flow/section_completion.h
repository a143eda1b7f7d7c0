#pragma once

#include "framework/commands/command.h"

namespace fb {

class IGameModel;
class ILevelConfigDataModel;
class IPlayerModel;
class IRuntimeBuildingModel;
class IRuntimeHqModel;
class IRuntimeLevelDataModel;
class IUnitStackModel;
struct GameplaySignals;
struct LevelSignals;
struct LevelVo;

/// Answers a captured flag: moves on to the next section, or ends the level after the last. The game stays blocked
/// until the base has moved or the next level starts.
class SectionCompletedCommand : public MVCCommand<> {
    Inject<IRuntimeLevelDataModel> _runtimeLevelDataModel{this};
    Inject<ILevelConfigDataModel> _levelConfigDataModel{this};
    Inject<IPlayerModel> _playerModel{this};
    Inject<LevelSignals> _levelSignals{this};
    Inject<IGameModel> _gameModel{this};
    Inject<GameplaySignals> _gameplaySignals{this};
    Inject<IUnitStackModel> _unitStackModel{this};
    Inject<IRuntimeBuildingModel> _runtimeBuildingModel{this};

    void Execute() override;
    void EnterNextSection(const LevelVo& level);
    void ClearGroundedTags();
};

/// Credits the dispenser with every tag that still lies on the ground. The tags themselves stay.
class TransferGroundedTagsToDispenserCommand : public MVCCommand<> {
    Inject<IRuntimeHqModel> _runtimeHqModel{this};
    Inject<IRuntimeLevelDataModel> _runtimeLevelDataModel{this};

    void Execute() override;
};

}  // namespace fb
