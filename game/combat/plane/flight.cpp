/*
 * Takes the player through a flight: mounting the plane, the automatic return and the handover to
 * repair. Attaching dispatches a signal from which PlaneMountRtbUpdaterCommand learns of the
 * plane; it then watches bombs and enemies and starts a routine that flies home. Detaching ends
 * the routine and restores camera, screens and control. A plane that was killed is handled by
 * PlaneMountKilledCommand instead.
 */
#include "game/combat/plane/flight.h"

#include "engine/time/tween.h"
#include "framework/update/update_provider.h"
#include "game/core/models/runtime_level_data_model.h"
#include "game/core/models/runtime_unit_model.h"
#include "game/core/signals/camera_signals.h"
#include "game/core/signals/gameplay_signals.h"
#include "game/core/signals/model_signals.h"
#include "game/core/signals/mount_signals.h"
#include "game/core/signals/screen_keys.h"
#include "game/economy/base_queries.h"
#include "game/entities/buildings/airport_hq_building_mono.h"
#include "game/entities/mounts/plane_controller.h"
#include "game/entities/mounts/plane_mount.h"

namespace fb {
namespace {

void SendToRepair(AirportHqBuildingVo& airport) {
    // Must be cleared, because the airport's updater skips a plane that is out and the repair
    // would never advance. A plane that landed whole goes through the same repair.
    airport.hasPlayerGrabbedPlane = false;
    airport.isPlaneDestroyed = true;
    airport.planeRemainingTimeToRepair = airport.planeRepairTime;
}

// Reverses the screen changes made when the plane was mounted.
void ShowGroundScreens(ScreenSignals& screens) {
    ScreenSignalsExt::Clear(screens, ScreenKeys::kPlaneBomb);
    ScreenSignalsExt::Open(screens, ScreenKeys::kSpecialItemProgress);
}

}  // namespace

void AttachAircraftMountToPlayerCommand::Execute() {
    PlayerSoldier* player = FindPlayerSoldier(*runtimeUnitModel);
    if (!player) return;
    // The old mount goes before the new one is created, and only once a player is known to exist.
    commandBinder->RunCommand<DetachPlayerCurrentMountCommand>();

    _cameraSignals->SwitchToPlaneCamera.Dispatch();
    BaseMount& plane = RequireMountUnder(*player, PoolKey::Mount_Plane_1, "Aircraft");
    ScreenSignalsExt::Open(*_screenSignals, ScreenKeys::kPlaneBomb);
    ScreenSignalsExt::Clear(*_screenSignals, ScreenKeys::kSpecialItemProgress);
    // Comes last, so listeners receive a plane that is already in place under the player.
    mountSignals->OnAttachCurrentPlayerMount.Dispatch(&plane);
}

void PlaneMountRtbUpdaterCommand::OnInit() {
    _airportHqBuildingMono = FindHqComponent<AirportHqBuildingMono>(*_runtimeHqModel, BuildingType::AIRPORT_BUILDING);
    Listen(_mountSignals->OnAttachCurrentPlayerMount, &PlaneMountRtbUpdaterCommand::OnMountAttached);
    Listen(_mountSignals->OnDetachCurrentPlayerMount, &PlaneMountRtbUpdaterCommand::OnMountDetached);
}

void PlaneMountRtbUpdaterCommand::OnMountAttached(Handle<BaseMount> mount) {
    if (mount->mountType == MountType::PLANE) _plane = mount.As<PlaneMount>();
}

void PlaneMountRtbUpdaterCommand::OnUpdate() {
    if (_isRTBRoutineRunning || !_plane || _plane->IsDead()) return;
    // The return begins when the bombs are gone or no enemy is left. With 2 bombs and a living
    // enemy the flight goes on; with 0 bombs it ends regardless of enemies.
    if (_plane->bombCount > 0 && !_runtimeLevelDataModel->runtimeLevelDataVo()->allEnemyUnitsAreDead()) return;
    _plane->Stats().isGod = true;
    // Without this flag every further update would start another return.
    _isRTBRoutineRunning = true;
    _returnRoutine = updateProvider->StartRoutine(this, ReturnToBase(_plane));
}

Routine PlaneMountRtbUpdaterCommand::ReturnToBase(Handle<PlaneMount> plane) {
    constexpr float kSecondsOfFreeFlight = 3;
    constexpr float kHomewardSpeedFactor = 2;
    constexpr float kApproachLength = 40;
    constexpr float kApproachHeight = 10;
    constexpr float kSecondsToTouchDown = 4;
    constexpr float kSecondsToStop = 6;

    co_await Seconds{kSecondsOfFreeFlight};
    // Remembered so that OnMountDetached gives control back only if it was taken. A flight that
    // ends during the first three seconds has nothing to return.
    _hasTakenControl = true;
    _gameplaySignals->SetAllowPlayerControl.Dispatch(false);
    plane->ReleaseControls();
    // Collisions stay off for the whole approach and landing, and come back just before the player
    // is detached.
    plane->planeController->SetDetectCollisions(false);
    if (!plane->planeController->isControlRootOut) plane->planeController->SetControlRootOut();

    const Vec3 stand = _airportHqBuildingMono->PlaneSpawnPos();
    // With kForward along z, a stand at (5, 1, 100) gives an approach point of (5, 10, 140). The
    // landing then has to change only y and z.
    const Vec3 approach = WithY(stand + kForward * kApproachLength, kApproachHeight);
    const float speed = plane->speed * kHomewardSpeedFactor;
    // The last argument counts as speed, not seconds: at a plane speed of 20 the factor makes 40,
    // and 400 units take 10 seconds.
    co_await tween::Move(plane, plane->Object(), approach, speed).SpeedBased().Eased(Ease::Linear).InPhysicsStep();

    // Not awaited, so descent and roll run together: touchdown after 4 seconds, standstill after
    // 6. Awaiting both would take 10 and sink the plane on the spot first.
    tween::MoveY(plane, plane->Object(), stand.y, kSecondsToTouchDown).Eased(Ease::InSine).InPhysicsStep();
    co_await tween::MoveZ(plane, plane->Object(), stand.z, kSecondsToStop).Eased(Ease::OutSine).InPhysicsStep();

    plane->planeController->SetDetectCollisions(true);
    // Must be the last step, because the detachment reaches OnMountDetached, which stops this
    // routine.
    commandBinder->RunCommand<DetachPlayerCurrentMountCommand>();
}

// The end of every flight: after the landing, when the plane is shot down, or when a section ends under it.
void PlaneMountRtbUpdaterCommand::OnMountDetached(Handle<BaseMount> mount) {
    if (mount->mountType != MountType::PLANE) return;
    StopReturn();
    // For a dead plane PlaneMountKilledCommand sends the airport to repair and switches the camera
    // and screens.
    if (mount->IsDead()) return;

    SendToRepair(*_airportHqBuildingMono->airportHqBuildingVo);
    _modelSignals->OnHqBuildingUpdated.Dispatch(_airportHqBuildingMono->airportHqBuildingVo);
    ShowGroundScreens(*_screenSignals);
    if (std::exchange(_hasTakenControl, false)) _gameplaySignals->SetAllowPlayerControl.Dispatch(true);
    _cameraSignals->SwitchToPlayerCamera.Dispatch();
}

// The airport's record outlives the level, and must not go on believing that its plane is out.
void PlaneMountRtbUpdaterCommand::OnRemove() {
    // A plane still set here means an unfinished flight. The test has to precede StopReturn, which
    // clears it.
    if (_plane && _airportHqBuildingMono) SendToRepair(*_airportHqBuildingMono->airportHqBuildingVo);
    StopReturn();
}

void PlaneMountRtbUpdaterCommand::StopReturn() {
    _returnRoutine.Stop();
    _isRTBRoutineRunning = false;
    // Forgetting the plane keeps OnUpdate from sending it home again.
    _plane = nullptr;
}

void PlaneMountKilledCommand::Execute() {
    if (_baseMount->mountType != MountType::PLANE) return;
    const auto airport = _runtimeHqModel->GetBuildingByType<AirportHqBuildingVo>(BuildingType::AIRPORT_BUILDING);
    if (!airport) return;

    _cameraSignals->SwitchToPlayerCamera.Dispatch();
    // The record is changed before the update signal, so listeners read the new repair time.
    SendToRepair(*airport);
    ShowGroundScreens(*_screenSignals);
    _modelSignals->OnHqBuildingUpdated.Dispatch(airport);
}

}  // namespace fb
