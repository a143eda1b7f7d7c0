#pragma once

#include "framework/commands/command.h"

// What follows a change of the player's rank. They run once at the start of a level too.

namespace fb {

class IHqUnlockConfigModel;
class ILevelConfigDataModel;
class IPlayerModel;
class IRankDataModel;
class IRuntimeHqModel;
class IRuntimeLevelDataModel;
class IRuntimeUnitModel;
struct ModelSignals;

/// Gives the soldier stack the rank as its level.
class UpgradeSoldierStackBasedOnPlayerRankCommand : public MVCCommand<> {
    void Execute() override;

    Inject<IPlayerModel> _playerModel{this};
    Inject<IRuntimeHqModel> _runtimeHqModel{this};
    Inject<ModelSignals> _modelSignals{this};
};

/// Raises the storage box to the last of its levels that the rank unlocks, and whose level index has not gone by.
class SyncStorageLevelWithPlayerRankCommand : public MVCCommand<> {
    void Execute() override;

    Inject<IRuntimeHqModel> _runtimeHqModel{this};
    Inject<IPlayerModel> _playerModel{this};
    Inject<IHqUnlockConfigModel> _hqUnlockConfigModel{this};
    Inject<ModelSignals> _modelSignals{this};
};

/// Shows the exchange once yellow tags can buy no more rank, from the second level on.
class UpdateExchangeBuildingVisibilityCommand : public MVCCommand<> {
    void Execute() override;

    Inject<IPlayerModel> _playerModel{this};
    Inject<IRuntimeHqModel> _runtimeHqModel{this};
    Inject<ILevelConfigDataModel> _levelConfigDataModel{this};
};

/// Puts the required rank's badge on the level's last flag, until the player has that rank.
class SetFlagRequiredRankCommand : public MVCCommand<> {
    void Execute() override;

    Inject<IRankDataModel> _rankDataModel{this};
    Inject<IRuntimeUnitModel> _runtimeUnitModel{this};
    Inject<IRuntimeLevelDataModel> _runtimeLevelDataModel{this};
    Inject<ILevelConfigDataModel> _levelConfigDataModel{this};
    Inject<IPlayerModel> _playerModel{this};
};

}  // namespace fb
