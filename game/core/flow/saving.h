#pragma once

#include "framework/commands/command.h"

namespace fb {

class IAnalyticsModel;
class IBuildingUnlockHistoryModel;
class IGameModel;
class IPlayerModel;
class IRuntimeBuildingModel;
class IRuntimeHqModel;
class IRuntimeLevelDataModel;
class IRuntimeUnitModel;
class IUnitStackModel;

/// Has the models that make up a level in progress.
class LevelProgressCommand : public MVCCommand<> {
protected:
    Inject<IRuntimeUnitModel> _runtimeUnitModel{this};
    Inject<IRuntimeHqModel> _runtimeHqModel{this};
    Inject<IRuntimeBuildingModel> _runtimeBuildingModel{this};
    Inject<IPlayerModel> _playerModel{this};
    Inject<IUnitStackModel> _unitStackModel{this};
    Inject<IRuntimeLevelDataModel> _runtimeLevelDataModel{this};
    Inject<IAnalyticsModel> _analyticsModel{this};
};

/// Saves the level in progress, if the game is idle and nothing else. It all reaches the disk at the frame's end.
class SaveGameCommand : public LevelProgressCommand {
    Inject<IGameModel> _gameModel{this};
    Inject<IBuildingUnlockHistoryModel> _buildingUnlockHistoryModel{this};

    void Execute() override;
};

/// Restores the level in progress.
class LoadGameCommand : public LevelProgressCommand {
    void Execute() override;
};

/// Forgets the base, the units and the level's progress.
class ClearSaveGameCommand : public LevelProgressCommand {
    void Execute() override;
};

}  // namespace fb
