#pragma once

#include <memory>

#include "engine/time/routine.h"
#include "framework/commands/command.h"

// Which buildings show, which can be paid into, and how a new one is presented.

namespace fb {

class HqBuildingVo;
class IBuildingUnlockHistoryModel;
class IHqUnlockConfigModel;
class IPlayerModel;
class IRuntimeHqModel;
class IUpdateProvider;
struct CameraSignals;
struct GameplaySignals;
struct ModelSignals;

/// Applies the unlock rules to every building, and announces those that open for the first time in the game.
class UpdateBuildingVisibilityCommand : public MVCCommand<> {
    void Execute() override;
    void ApplyRule(const std::shared_ptr<HqBuildingVo>& building);

    Inject<IRuntimeHqModel> _runtimeHqModel{this};
    Inject<IHqUnlockConfigModel> _hqUnlockConfigModel{this};
    Inject<IPlayerModel> _playerModel{this};
    Inject<ModelSignals> _modelSignals{this};
    Inject<IBuildingUnlockHistoryModel> _unlockHistory{this};
    Inject<GameplaySignals> _gameplaySignals{this};
};

/// Hides the pads of upgrades that belong to later levels of the campaign. The storage box hides as a whole.
class UpdateBuildingUpgradeSlotVisibilityCommand : public MVCCommand<> {
    void Execute() override;

    Inject<IHqUnlockConfigModel> _hqUnlockConfigModel{this};
    Inject<IPlayerModel> _playerModel{this};
    Inject<IRuntimeHqModel> _runtimeHqModel{this};
};

/// Takes control away and shows the player a new building, once the rank-up has been celebrated. Nothing is shown
/// before the first tent stands.
class PanToNewUnlockedBuilding : public MVCCommand<> {
    void Execute() override;
    virtual bool FollowsRankUp() const { return true; }
    Routine Pan();

    Payload<std::shared_ptr<HqBuildingVo>> _hqBuildingVo{this};
    Inject<GameplaySignals> _gameplaySignals{this};
    Inject<CameraSignals> _cameraSignals{this};
    Inject<IUpdateProvider> _updateProvider{this};
    Inject<IRuntimeHqModel> _runtimeHqModel{this};
};

/// The same, at once.
class PanToNewUnlockedBuildingNoRankUpCommand : public PanToNewUnlockedBuilding {
    bool FollowsRankUp() const override { return false; }
};

}  // namespace fb
