#pragma once

#include <memory>

#include "framework/commands/command.h"

// What follows a building's change of level. They run for every building at the start of a level too.

namespace fb {

class HqBuildingVo;
class IEntityDataModel;
class IPlayerModel;
class IRuntimeHqModel;
class IRuntimeUnitModel;
struct GameplaySignals;
struct ModelSignals;
struct TutorialSignals;

/// Keeps the tank stack one level below the hangar.
class UpgradeTankStackerCommand : public MVCCommand<> {
    void Execute() override;

    Payload<std::shared_ptr<HqBuildingVo>> _hqBuildingVo{this};
    Inject<IRuntimeHqModel> _runtimeHqModel{this};
    Inject<ModelSignals> _modelSignals{this};
};

/// Gives the player the weapon of the ammo building's level.
class ChangePlayerWeaponUsingAmmoBuildingCommand : public MVCCommand<> {
    void Execute() override;

    Inject<IRuntimeHqModel> _runtimeHqModel{this};
    Inject<IRuntimeUnitModel> _runtimeUnitModel{this};
};

/// Gives a built medic tent its stretcher crew.
class SpawnLifeSaverUnitsCommand : public MVCCommand<> {
    void Execute() override;

    Payload<std::shared_ptr<HqBuildingVo>> _updatedBuilding{this};
    Inject<IRuntimeUnitModel> _runtimeUnitModel{this};
    Inject<IEntityDataModel> _entityDataModel{this};
    Inject<GameplaySignals> _gameplaySignals{this};
};

/// Base of the commands that give a building away with the first tent.
class GiftBuildingCommand : public MVCCommand<> {
protected:
    /// Whether the updated building is the first tent, on that level index or a later one.
    bool IsTentFromLevel(int levelIndex) const;
    /// Builds and presents it, if it is unbuilt, visible and unlocked, and says whether it was.
    bool Give(const std::shared_ptr<HqBuildingVo>& gift);

    Inject<IRuntimeHqModel> runtimeHqModel{this};
    Inject<TutorialSignals> tutorialSignals{this};

private:
    Payload<std::shared_ptr<HqBuildingVo>> _hqBuildingVo{this};
    Inject<ModelSignals> _modelSignals{this};
    Inject<GameplaySignals> _gameplaySignals{this};
    Inject<IPlayerModel> _playerModel{this};
};

/// Gives the silo, ready to fire, from the second level on.
class OverrideNukeBuildingLevelCommand : public GiftBuildingCommand {
    void Execute() override;
};

/// Gives the airport, one bomb short of ready, from the third level on.
class OverrideAirportBuildingLevelCommand : public GiftBuildingCommand {
    void Execute() override;
};

/// Shows the statue from the third level on, and its pad while it is all that can still be paid into.
class UpdateStatueBuildingAvailabilityCommand : public MVCCommand<> {
    void Execute() override;
    bool DoesBuildingsHaveAnyUpgrade() const;

    Inject<IPlayerModel> _playerModel{this};
    Inject<IRuntimeHqModel> _runtimeHqModel{this};
    Inject<ModelSignals> _modelSignals{this};
};

}  // namespace fb
