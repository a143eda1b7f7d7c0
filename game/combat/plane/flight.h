#pragma once

#include <memory>

#include "engine/time/routine.h"
#include "game/combat/mounts/riding.h"
#include "game/core/flow/base_updater_command.h"

// The plane in the air. However a flight ends, the plane then needs its repair.

namespace fb {

class AirportHqBuildingMono;
class PlaneMount;
struct CameraSignals;
struct GameplaySignals;
struct ScreenSignals;

/// Puts the player in a new plane where he stands. Whoever runs it loads the bombs and takes off.
class AttachAircraftMountToPlayerCommand : public BaseAttachMountCommand {
    Inject<CameraSignals> _cameraSignals{this};
    Inject<ScreenSignals> _screenSignals{this};

    void Execute() override;
};

/// Flies the plane home and lands it, once it has no bomb left or no enemy.
class PlaneMountRtbUpdaterCommand : public BaseUpdaterCommand {
    Inject<MountSignals> _mountSignals{this};
    Inject<IRuntimeLevelDataModel> _runtimeLevelDataModel{this};
    Inject<GameplaySignals> _gameplaySignals{this};
    Inject<IRuntimeHqModel> _runtimeHqModel{this};
    Inject<ModelSignals> _modelSignals{this};
    Inject<CameraSignals> _cameraSignals{this};
    Inject<ScreenSignals> _screenSignals{this};

    Handle<AirportHqBuildingMono> _airportHqBuildingMono;
    /// Null between flights.
    Handle<PlaneMount> _plane;
    RoutineHandle _returnRoutine;
    bool _isRTBRoutineRunning = false;
    bool _hasTakenControl = false;

    void OnInit() override;
    void OnUpdate() override;
    void OnRemove() override;

    void OnMountAttached(Handle<BaseMount> mount);
    void OnMountDetached(Handle<BaseMount> mount);
    Routine ReturnToBase(Handle<PlaneMount> plane);
    void StopReturn();
};

/// Books a plane that was shot down, and gives the screen back to the ground.
class PlaneMountKilledCommand : public MVCCommand<> {
    Payload<Handle<BaseMount>> _baseMount{this};
    Inject<IRuntimeHqModel> _runtimeHqModel{this};
    Inject<ModelSignals> _modelSignals{this};
    Inject<CameraSignals> _cameraSignals{this};
    Inject<ScreenSignals> _screenSignals{this};

    void Execute() override;
};

}  // namespace fb
