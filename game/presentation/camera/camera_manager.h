#pragma once

#include <vector>

#include "framework/views/mediator.h"
#include "framework/views/view.h"
#include "game/core/enums/camera_key.h"

namespace fb {

class IRuntimeUnitModel;
class VirtualCamera;
struct CameraSignals;
struct LevelSignals;

/// Decides which of the level's virtual cameras is live, and what each looks at. A camera outside its map may take a
/// higher priority, and then wins.
class CameraManagerView : public MVCView {
public:
    /// One camera and its role.
    struct CameraMap {
        void ListFields(Fields& fields);

        Handle<VirtualCamera> virtualCamera;
        CameraKey cameraKey = CameraKey::PLAYER_CAMERA;
    };

    Event<> OnPanInOutStarted;
    Event<> OnPanInOutFinished;
    std::vector<CameraMap> cameraMap;

    void SwitchToCamera(CameraKey key);
    void SwitchToPlayerCamera() { SwitchToCamera(CameraKey::PLAYER_CAMERA); }
    void SwitchToPlaneCamera() { SwitchToCamera(CameraKey::PLANE_CAMERA); }

    /// Aims the first camera with that key. Null makes it hold its pose.
    void SetCameraLookAndFollow(CameraKey key, SceneObject* target);
    void SetCameraFollowAndLook(CameraKey key, SceneObject* target) { SetCameraLookAndFollow(key, target); }
    void OnPlayerChanged(SceneObject* player);

    /// Looks at the object for two real seconds, and then returns to the player camera, whichever was live before.
    void PanInOutToObject(SceneObject* target);
    /// These two stay until the next switch.
    void PanToObject(SceneObject* target);
    void CutToObject(SceneObject* target);

    void ListFields(Fields& fields) override;

private:
    Handle<SceneObject> _currentPlayerRoot;
};

/// Lets the camera signals direct the cameras, and points them at the player when the level starts.
class CameraManagerMediator : public Mediator<CameraManagerView> {
    Inject<LevelSignals> _levelSignals{this};
    Inject<IRuntimeUnitModel> _runtimeUnitModel{this};
    Inject<CameraSignals> _cameraSignals{this};

    void OnRegister() override;
    void OnLevelStart();
};

}  // namespace fb
