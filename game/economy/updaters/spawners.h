#pragma once

#include <vector>

#include "game/core/enums/building_enums.h"
#include "game/core/flow/base_updater_command.h"

// How the tents and the hangar raise the army. What becomes of a new unit is in spawn_pipeline.h.

namespace fb {

class IEntityDataModel;
class IRuntimeHqModel;
class IRuntimeLevelDataModel;
class IRuntimeUnitModel;
class IUnitStackModel;
class SpawnerHqBuildingMono;
class UnitStackingHqBuildingMono;
struct GameplaySignals;
struct ModelSignals;

/// Lets each built spawner produce at its level's interval, while the base is idle, enemies remain and its stack has
/// room. At most one unit comes in a frame, and time in combat does not count.
class SpawnerBuildingsUpdaterCommand : public BaseUpdaterCommand {
    static bool IsBuildingTypeAnyOfTheTents(BuildingType type);

    void OnInit() override;
    void OnUpdate() override;
    void OnCombatStarted();
    void OnCombatDone();

    Inject<IRuntimeHqModel> _runtimeHqModel{this};
    Inject<GameplaySignals> _gameplaySignals{this};
    Inject<IUnitStackModel> _unitStackModel{this};
    Inject<IRuntimeLevelDataModel> _runtimeLevelDataModel{this};
    std::vector<Handle<SpawnerHqBuildingMono>> _allSpawnerBuildings;
    Handle<UnitStackingHqBuildingMono> _soliderStackHqBuilding;
    Handle<UnitStackingHqBuildingMono> _tankStackHqBuilding;
    /// The clock during a combat, and its duration afterwards.
    float _lastCombatTimeDifference = 0;
};

/// Makes the unit of a spawner's level, at the building.
class SpawnUnitFromSpawnerBuildingCommand : public MVCCommand<> {
    void Execute() override;

    Payload<Handle<SpawnerHqBuildingMono>> _spawnerHqBuildingMono{this};
    Inject<IRuntimeUnitModel> _runtimeUnitModel{this};
    Inject<IEntityDataModel> _entityDataModel{this};
    Inject<GameplaySignals> _gameplaySignals{this};
    Inject<ModelSignals> _modelSignals{this};
};

}  // namespace fb
