#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/time/routine.h"
#include "framework/commands/command.h"

namespace fb {

class IGameModel;
class ILevelConfigDataModel;
class IPlayerModel;
class IPrefabModel;
class IRuntimeBuildingModel;
class IRuntimeHqModel;
class IRuntimeLevelDataModel;
class IUpdateProvider;
struct CameraSignals;
struct GameplaySignals;

/// The short film in which trucks carry the base to the new section. The records are there already; the buildings
/// follow while they are invisible. It starts with the game blocked and leaves it idle.
class MoveHqAnimationCommand : public MVCCommand<> {
    Inject<IPrefabModel> _prefabModel{this};
    Inject<IUpdateProvider> _updateProvider{this};
    Inject<CameraSignals> _cameraSignals{this};
    Inject<IRuntimeHqModel> _runtimeHqModel{this};
    Inject<IRuntimeBuildingModel> _runtimeBuildingModel{this};
    Inject<ILevelConfigDataModel> _levelConfigDataModel{this};
    Inject<IRuntimeLevelDataModel> _runtimeLevelDataModel{this};
    Inject<IPlayerModel> _playerModel{this};
    ContextView _context{this};
    Inject<IGameModel> _gameModel{this};
    Inject<GameplaySignals> _gameplaySignals{this};

    /// The first building, by which the trucks and the camera go.
    Handle<SceneObject> _anchor;
    std::vector<Handle<SceneObject>> _trucks;
    Vec3 _direction = kZero;

    void Execute() override;
    Routine BaseCargoAnimationGoBrrr();
    Routine PackUp();
    void DriveOut();
    void MoveBase();
    void DriveIn();
    Routine Unpack();
    void Finish();

    Vec3 GetNextHqLocationPosition() const;
    void ScaleDownAllBuildings(float seconds) { ScaleAllBuildings(false, seconds); }
    void ScaleUpAllBuildings(float seconds) { ScaleAllBuildings(true, seconds); }
    void ScaleAllBuildings(bool isShown, float seconds);
};

}  // namespace fb
