#pragma once

#include "framework/commands/command.h"

// The commands that turn configuration into a level's records. The managers spawn what they add to the models.

namespace fb {

class HqBuildingVo;
class IBuildingUnlockHistoryModel;
class IEntityDataModel;
class IHqPriceConfigModel;
class IHqUnlockConfigModel;
class ILevelConfigDataModel;
class IPlayerModel;
class IRuntimeHqModel;
class IRuntimeLevelDataModel;
class IRuntimeUnitModel;
struct BuildingPlacement;
struct LevelVo;

/// Gives a fresh copy of a building's template what the base's configuration says of its placement number `index`.
void ConfigureHqBuilding(HqBuildingVo& building, const BuildingPlacement& placement, size_t index,
                         const IHqPriceConfigModel& prices);

/// Loads the saved base, or builds and saves the configured one when there is none.
class LoadHeadQuartersFromConfig : public MVCCommand<> {
    Inject<IRuntimeHqModel> _runtimeHqModel{this};
    Inject<IHqPriceConfigModel> _hqPriceConfigModel{this};
    Inject<IEntityDataModel> _entityDataModel{this};
    Inject<IBuildingUnlockHistoryModel> _buildingUnlockHistoryModel{this};
    Inject<IHqUnlockConfigModel> _hqUnlockConfigModel{this};
    Inject<IPlayerModel> _playerModel{this};
    Inject<ILevelConfigDataModel> _levelConfigDataModel{this};

    void Execute() override;
};

/// Moves the base's records, and not yet its objects, to the current section.
class SetHqBuildingSectionPositionsCommand : public MVCCommand<> {
    Inject<IRuntimeHqModel> _runtimeHqModel{this};
    Inject<ILevelConfigDataModel> _levelConfigDataModel{this};
    Inject<IPlayerModel> _playerModel{this};
    Inject<IRuntimeLevelDataModel> _runtimeLevelDataModel{this};

    void Execute() override;
};

/// Moves the base's objects to where its records say.
class ApplyHqBuildingSectionPositionsCommand : public MVCCommand<> {
    Inject<IRuntimeHqModel> _runtimeHqModel{this};

    void Execute() override;
};

/// Fills the dispenser with the level's starting tags.
class ApplyStartingMoneyToDispenserCommand : public MVCCommand<> {
    Inject<IRuntimeHqModel> _runtimeHqModel{this};
    Inject<ILevelConfigDataModel> _levelConfigDataModel{this};
    Inject<IPlayerModel> _playerModel{this};

    void Execute() override;
};

/// Adds the player, unless there is one.
class GeneratePlayerFromConfig : public MVCCommand<> {
    Inject<ILevelConfigDataModel> _levelConfigDataModel{this};
    Inject<IRuntimeUnitModel> _runtimeUnitModel{this};
    Inject<IEntityDataModel> _entityDataModel{this};
    Inject<IPlayerModel> _playerModel{this};
    Inject<IRuntimeHqModel> _runtimeHqModel{this};

    void Execute() override;
};

/// Adds the enemies of the current section, and starts their count.
class GenerateEnemyDataFromConfig : public MVCCommand<const LevelVo&> {
    Inject<IRuntimeUnitModel> _runtimeUnitModel{this};
    Inject<IEntityDataModel> _entityDataModel{this};
    Inject<IRuntimeLevelDataModel> _runtimeLevelDataModel{this};

    void Execute(const LevelVo& level) override;
};

/// Puts the base back as it was at the start of the current level.
class RecoverHqBuildingsCommand : public MVCCommand<> {
    Inject<IPlayerModel> _playerModel{this};
    Inject<IRuntimeHqModel> _runtimeHqModel{this};
    Inject<ILevelConfigDataModel> _levelConfigDataModel{this};

    void Execute() override;
};

}  // namespace fb
