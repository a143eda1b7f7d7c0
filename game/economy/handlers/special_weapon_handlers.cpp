/*
 * Runs two special weapons from where the player stands: a silo whose lid, button and launch
 * follow his distance from the button, and an airport whose plane he boards by entering an area.
 * The silo handler looks up its building once and then decides afresh on every update. The airport
 * handler starts a routine on entry that locks the controls, waits for the bombs to be loaded,
 * mounts the player and moves the bombs from the airport's record to the plane.
 */
#include "game/economy/handlers/special_weapon_handlers.h"

#include "engine/time/tween.h"
#include "framework/update/update_provider.h"
#include "game/combat/nuke/nuke.h"
#include "game/combat/plane/flight.h"
#include "game/core/models/runtime_unit_model.h"
#include "game/core/rules/component_of.h"
#include "game/core/signals/gameplay_signals.h"
#include "game/core/signals/model_signals.h"
#include "game/economy/base_queries.h"
#include "game/entities/buildings/airport_hq_building_mono.h"
#include "game/entities/buildings/nuke_hq_building_mono.h"
#include "game/entities/mounts/plane_mount.h"
#include "services/hooks/event_logs.h"

namespace fb {

void HandleNukeTriggerAreaInteractableCommand::OnInit() {
    BaseOnPlayerInteractableCommand::OnInit();
    // A base without a silo drops the handler here; the other methods use the handle without a
    // check.
    _nukeHqBuildingMono = FindHqComponent<NukeHqBuildingMono>(*_runtimeHqModel, BuildingType::NUKE_BUILDING);
    if (!_nukeHqBuildingMono) Remove();
}

void HandleNukeTriggerAreaInteractableCommand::OnInteractableEnter(IInteractable* area) {
    if (area->GetInteractableType() == InteractableType::NUKE_TRIGGER_AREA) currentInteractablePlayerIsIn = area;
}

void HandleNukeTriggerAreaInteractableCommand::OnInteractableExit(IInteractable* area) {
    if (area->GetInteractableType() != InteractableType::NUKE_TRIGGER_AREA) return;
    currentInteractablePlayerIsIn = nullptr;
    // Closed here because OnUpdate, which also closes the lid at a distance, returns early once
    // the player is outside the area.
    _nukeHqBuildingMono->CloseLid();
}

void HandleNukeTriggerAreaInteractableCommand::OnUpdate() {
    // Distances from the button.
    constexpr float kOpenWithin = 6;
    constexpr float kOpenBeyond = 3;
    constexpr float kPushWithin = 2;
    constexpr float kFireWithin = 1;

    NukeHqBuildingMono& silo = *_nukeHqBuildingMono;
    if (silo.Level() == 0 || !IsPlayerIn(InteractableType::NUKE_TRIGGER_AREA) || !silo.CanBeFired()) return;

    // By distance, before the button is pressed: 7 closes the lid, 4 opens it, 2.5 does nothing,
    // 1.5 pushes the button and 0.5 fires. Firing is tested ahead of HasPressedButton, so a
    // pressed button still lets him fire but rules out opening and pushing again.
    const float distance = Distance(silo.BigRedButton()->Position(), playerUnit->Object()->Position());
    // On a boundary, and between pushing and opening, nothing changes.
    if (distance > kOpenWithin)
        silo.CloseLid();
    else if (distance < kFireWithin)
        commandBinder->RunCommand<InstantFireNukeCommand>();
    else if (silo.HasPressedButton())
        return;
    else if (distance > kOpenBeyond && distance < kOpenWithin)
        silo.OpenLid();
    else if (distance > kFireWithin && distance < kPushWithin)
        silo.PushButton();
}

void HandleAirportPlaneInteractableCommand::OnInteractableEnter(IInteractable* area) {
    BaseOnPlayerInteractableCommand::OnInteractableEnter(area);
    auto* airport = AreaOwner<AirportHqBuildingMono>(area, InteractableType::AIRPORT_ENTER_PLANE);
    if (!airport || _isSpawnRoutinePlaying) return;
    const AirportHqBuildingVo& record = *airport->airportHqBuildingVo;
    if (record.isPlaneDestroyed || record.hasPlayerGrabbedPlane || record.bombCount <= 0) return;

    // Set before the routine starts, so that entering the area again during the loading cannot
    // start a second one.
    _isSpawnRoutinePlaying = true;
    updateProvider->StartRoutine(this, Board(airport));
}

// The controls stay locked from the first dispatch to the last, so any new way out of this routine
// must also give them back and clear _isSpawnRoutinePlaying.
Routine HandleAirportPlaneInteractableCommand::Board(Handle<AirportHqBuildingMono> airport) {
    // This copy keeps the record at hand over the wait, after which the building object itself is
    // no longer used.
    const auto record = airport->airportHqBuildingVo;
    _gameplaySignals->SetAllowPlayerControl.Dispatch(false);
    record->hasPlayerGrabbedPlane = true;
    const float loadingSeconds = airport->PlayBombLoadAnimation();
    record->bombNextSpawnRemainingTime = record->bombSpawnTimePerItem;
    co_await Seconds{loadingSeconds};

    commandBinder->RunCommand<AttachAircraftMountToPlayerCommand>();
    EventLogs::RunPlaneEnterLog(*commandBinder);
    // The plane is searched for only after the mount command has run. If none is found, the bombs
    // stay with the airport, and the player still gets his controls back.
    if (auto* plane = FirstComponentOf<PlaneMount>(unitModel->AllUnits())) TakeOff(plane, record);
    _isSpawnRoutinePlaying = false;
    _gameplaySignals->SetAllowPlayerControl.Dispatch(true);
}

void HandleAirportPlaneInteractableCommand::TakeOff(PlaneMount* plane,
                                                    const std::shared_ptr<AirportHqBuildingVo>& airport) {
    constexpr float kRunLength = 20;
    constexpr float kRunSeconds = 4;
    constexpr float kHeight = 10;
    constexpr float kClimbSeconds = 3;

    // Must come before the airport's count is set to zero, or the plane would start without bombs.
    // The signal goes out last, so its listeners see the emptied record.
    plane->bombCount = airport->bombCount;
    airport->hasPlayerGrabbedPlane = true;
    airport->bombCount = 0;
    _modelSignals->OnHqBuildingUpdated.Dispatch(airport);

    // The climb starts after 4 - 3 = 1 s and so ends together with the run, at 4 s. Height is a
    // target value, whereas the run is relative to where the plane stands; control of the plane is
    // granted when the run completes.
    tween::MoveY(plane, plane->Object(), kHeight, kClimbSeconds)
        .After(kRunSeconds - kClimbSeconds)
        .Eased(Ease::InOutSine)
        .InPhysicsStep();
    tween::MoveZ(plane, plane->Object(), kRunLength, kRunSeconds)
        .Relative()
        .Eased(Ease::InOutSine)
        .InPhysicsStep()
        .OnComplete([plane] { plane->allowControl = true; });
}

}  // namespace fb
