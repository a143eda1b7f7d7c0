#pragma once

#include <memory>
#include <string>

#include "framework/commands/command.h"
#include "game/core/signals/indicate_location_args.h"

// The tutorial's one-off hints, and what its steps show their arrows and shut areas with.

namespace fb {

class HqBuildingVo;
class ILevelConfigDataModel;
class IPlayerModel;
class IRuntimeHqModel;
class IRuntimeLevelDataModel;
class IRuntimeUnitModel;
class ITutorialModel;
struct CameraSignals;
struct ScreenSignals;
struct TutorialSignals;

/// Once in a game, draws the eye to the ammo building's price, when it can first be upgraded.
class ShowAmmoUpgradeTutorialCommand : public MVCCommand<> {
    Payload<std::shared_ptr<HqBuildingVo>> _updatedBuilding{this};
    Inject<IRuntimeHqModel> _runtimeHqModel{this};
    Inject<ITutorialModel> _tutorialModel{this};
    Inject<CameraSignals> _cameraSignals{this};

    void Execute() override;
};

/// Asks for the flag's arrow when a promotion was the last thing that the flag waited for.
class CaptureFlagTutorialCommand : public MVCCommand<> {
    Inject<TutorialSignals> _tutorialSignals{this};
    Inject<IPlayerModel> _playerModel{this};
    Inject<ILevelConfigDataModel> _levelConfigDataModel{this};
    Inject<IRuntimeLevelDataModel> _runtimeLevelDataModel{this};

    void Execute() override;
};

/// Base of the two commands of the screen that says to capture the flag. They rest while the tutorial leads the way.
class CaptureEnemyFlagHintCommand : public MVCCommand<> {
protected:
    Inject<ScreenSignals> screenSignals{this};

    bool IsHintUsed() const;

private:
    Inject<IPlayerModel> _playerModel{this};
    Inject<IRuntimeLevelDataModel> _runtimeLevelDataModel{this};
};

/// Opens the hint.
class ShowCaptureEnemyFlagHintCommand : public CaptureEnemyFlagHintCommand {
    void Execute() override;
};

/// Clears the hint's layer.
class HideCaptureEnemyFlagHintCommand : public CaptureEnemyFlagHintCommand {
    void Execute() override;
};

/// Shows the arrow, in place of any that is up, or clears it.
class IndicateLocationCommand : public MVCCommand<> {
    Payload<IndicateLocationArgs> _args{this};
    Inject<ScreenSignals> _screenSignals{this};
    Inject<IRuntimeUnitModel> _runtimeUnitModel{this};

    void Execute() override;
};

/// Makes all areas of a building ignore the player, or notice him again.
class DisableBuildingInteractionCommand : public MVCCommand<> {
    Payload<std::string> _buildingId{this};
    Payload<bool> _shouldBeDisabled{this};
    Inject<IRuntimeHqModel> _runtimeHqModel{this};

    void Execute() override;
};

}  // namespace fb
