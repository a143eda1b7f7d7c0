#pragma once

#include "engine/time/routine.h"
#include "game/core/flow/base_updater_command.h"

namespace fb {

class DropPodBuildingMono;
class IEntityDataModel;
class IPlayerModel;
class IRuntimeBuildingModel;
class IRuntimeHqModel;
struct DebuggerSignals;
struct GameplaySignals;

/// Drops a pod beside the rank area when one is asked for: one at a time, from the fourth level on.
class DropPodSpawnerUpdaterCommand : public BaseUpdaterCommand {
    void OnInit() override;
    void OnSpawnDropPodClick();
    Routine Spawn();

    Inject<IEntityDataModel> _entityDataModel{this};
    Inject<IRuntimeBuildingModel> _runtimeBuildingModel{this};
    Inject<IRuntimeHqModel> _runtimeHqModel{this};
    Inject<GameplaySignals> _gameplaySignals{this};
    Inject<DebuggerSignals> _debuggerSignals{this};
    Inject<IPlayerModel> _playerModel{this};
    RoutineHandle _spawnRoutine;
};

/// Keeps track of the level's pod. It does not expire: taking its reward clears it.
class DropPodLifeTimeUpdaterCommand : public BaseUpdaterCommand {
    void OnInit() override;
    void RememberPod();

    Inject<IRuntimeBuildingModel> _runtimeBuildingModel{this};
    Inject<GameplaySignals> _gameplaySignals{this};
    Handle<DropPodBuildingMono> _dropPodBuildingMono;
};

}  // namespace fb
