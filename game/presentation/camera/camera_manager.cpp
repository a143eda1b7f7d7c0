/*
 * Makes one camera live by giving it priority 100 and the rest of the map 0, while a separate call
 * sets what a camera follows and looks at. Requests come in as signals to the mediator, which
 * passes them to the view, and the view's two pan events go back out through the camera signals.
 * The player's object is aimed at once, at level start, so later switches to the player or plane
 * camera need no new target.
 */
#include "game/presentation/camera/camera_manager.h"

#include <algorithm>

#include "engine/camera/virtual_camera.h"
#include "engine/core/fields.h"
#include "engine/time/tween.h"
#include "game/core/models/runtime_unit_model.h"
#include "game/core/signals/camera_signals.h"
#include "game/core/signals/level_signals.h"

namespace fb {
namespace {

constexpr int kLivePriority = 100;
constexpr float kPanRealSeconds = 2;
/// Behind the camera, so that the plane is not cut open when it flies high.
constexpr float kFlightNearClipPlane = -15;

}  // namespace

void CameraManagerView::CameraMap::ListFields(Fields& fields) {
    fields("virtualCamera", virtualCamera)("cameraKey", cameraKey);
}

void CameraManagerView::ListFields(Fields& fields) {
    MVCView::ListFields(fields);
    fields("cameraMap", cameraMap);
}

void CameraManagerView::SwitchToCamera(CameraKey key) {
    for (const auto& [camera, cameraKey] : cameraMap) {
        if (!camera) continue;
        // Each entry is written, so a camera that was live drops to 0 in the same pass. If two
        // entries share the key, both get 100.
        camera->priority = cameraKey == key ? kLivePriority : 0;
        if (key == CameraKey::PLANE_CAMERA) camera->lens.nearClipPlane = kFlightNearClipPlane;
    }
}

void CameraManagerView::SetCameraLookAndFollow(CameraKey key, SceneObject* target) {
    const auto entry = std::ranges::find(cameraMap, key, &CameraMap::cameraKey);
    if (entry == cameraMap.end() || !entry->virtualCamera) return;
    entry->virtualCamera->follow = target;
    entry->virtualCamera->lookAt = target;
}

void CameraManagerView::OnPlayerChanged(SceneObject* player) {
    _currentPlayerRoot = player;
    SetCameraLookAndFollow(CameraKey::PLAYER_CAMERA, _currentPlayerRoot);
    SetCameraLookAndFollow(CameraKey::PLANE_CAMERA, _currentPlayerRoot);
}

// The target is set before the switch, so the pan camera never goes live on an old one. The delay
// runs on unscaled time and so ends even while game time is slowed or stopped. The finish event
// fires as the return begins, not when the view has arrived.
void CameraManagerView::PanInOutToObject(SceneObject* target) {
    PanToObject(target);
    OnPanInOutStarted();
    tween::Delay(this, kPanRealSeconds, [this] {
        SwitchToPlayerCamera();
        OnPanInOutFinished();
    }).Unscaled();
}

void CameraManagerView::PanToObject(SceneObject* target) {
    SetCameraLookAndFollow(CameraKey::PAN_CAMERA, target);
    SwitchToCamera(CameraKey::PAN_CAMERA);
}

void CameraManagerView::CutToObject(SceneObject* target) {
    SetCameraLookAndFollow(CameraKey::CUT_CAMERA, target);
    SwitchToCamera(CameraKey::CUT_CAMERA);
}

void CameraManagerMediator::OnRegister() {
    Forward(view->OnPanInOutStarted, _cameraSignals->OnPanInOutStarted);
    Forward(view->OnPanInOutFinished, _cameraSignals->OnPanInOutFinished);
    Listen(_levelSignals->LevelStart, &CameraManagerMediator::OnLevelStart);
    Listen(_cameraSignals->PanInOutToObject, [this](SceneObject* target) { view->PanInOutToObject(target); });
    Listen(_cameraSignals->PanToObject, [this](SceneObject* target) { view->PanToObject(target); });
    Listen(_cameraSignals->CutToObject, [this](SceneObject* target) { view->CutToObject(target); });
    Listen(_cameraSignals->SwitchToPlayerCamera, [this] { view->SwitchToPlayerCamera(); });
    Listen(_cameraSignals->SwitchToPlaneCamera, [this] { view->SwitchToPlaneCamera(); });
}

void CameraManagerMediator::OnLevelStart() {
    // Without a player the cameras keep the targets they had.
    if (const auto player = _runtimeUnitModel->GetPlayer()) view->OnPlayerChanged(player->gameObjectRef);
}

}  // namespace fb
