#pragma once

#include <memory>

#include "framework/commands/command.h"

// The player's rank is the level of the rank area.

namespace fb {

class HqBuildingVo;
class IHqUnlockConfigModel;
class IPlayerModel;
class IRankDataModel;
class IRuntimeHqModel;
class IRuntimeUnitModel;
struct GameplaySignals;
struct ModelSignals;
struct ScreenSignals;

/// Makes the stored rank, and the player's unit level, follow the rank area: downwards too.
class SyncPlayerRankWithRankAreaCommand : public MVCCommand<> {
    void Execute() override;

    Payload<std::shared_ptr<HqBuildingVo>> _buildingVo{this};
    Inject<IPlayerModel> _playerModel{this};
    Inject<GameplaySignals> _gameplaySignals{this};
    Inject<IRuntimeUnitModel> _runtimeUnitModel{this};
    Inject<ModelSignals> _modelSignals{this};
};

/// Shows the badge and the name of the rank on the rank area.
class UpdateRankAreaVisualsCommand : public MVCCommand<> {
    void Execute() override;

    Inject<IRuntimeHqModel> _runtimeHqModel{this};
    Inject<IRankDataModel> _rankDataModel{this};
};

/// Opens the pads of unlocked buildings, and shows on the others the badge that will unlock them.
class UpdateBuildingVisualsForUnlockLevelCommand : public MVCCommand<> {
    void Execute() override;

    Inject<IRankDataModel> _rankDataModel{this};
    Inject<IHqUnlockConfigModel> _hqUnlockConfigModel{this};
    Inject<IRuntimeHqModel> _runtimeHqModel{this};
};

/// The same for the active pads only, also of buildings that are exempt from the unlock rules.
class UpdateVisualsForAllUnlockLevelCommand : public MVCCommand<> {
    void Execute() override;

    Inject<IRuntimeHqModel> _runtimeHqModel{this};
    Inject<IHqUnlockConfigModel> _hqUnlockConfigModel{this};
    Inject<IRankDataModel> _rankDataModel{this};
};

/// The promotion: sparks on the player, the new badge on the screen, and a moment without control.
class PlayRankUpgradeAnimationsCommand : public MVCCommand<> {
    void Execute() override;

    Inject<IRuntimeUnitModel> _runtimeUnit{this};
    Inject<ScreenSignals> _screenSignals{this};
    Inject<GameplaySignals> _gameplaySignals{this};
};

}  // namespace fb
