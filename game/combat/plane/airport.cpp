/*
 * Counts down the repair and the bomb loading of grounded planes, and can move the player to the
 * boarding spot. The updater collects the airports once in OnInit and works on those shared
 * records every frame.
 */
#include "game/combat/plane/airport.h"

#include "engine/time/clock.h"
#include "game/combat/mounts/riding.h"
#include "game/core/models/runtime_unit_model.h"
#include "game/core/signals/model_signals.h"
#include "game/economy/base_queries.h"
#include "game/entities/buildings/airport_hq_building_mono.h"
#include "game/entities/units/player_soldier.h"
#include "services/hooks/debug_options.h"

namespace fb {
namespace {

/// True when a bomb or the repair was finished.
bool RunTimers(AirportHqBuildingVo& airport, float seconds) {
    // One countdown at most runs per call. Bombs wait for the repair, and a full load stops their
    // timer.
    if (airport.isPlaneDestroyed)
        airport.planeRemainingTimeToRepair -= seconds;
    else if (airport.bombCount < airport.GetCurrentLevelMaxBombClamped())
        airport.bombNextSpawnRemainingTime -= seconds;

    if (airport.bombNextSpawnRemainingTime <= 0) {
        // The next bomb takes the full time again: with 10 seconds per bomb, a timer at -0.04
        // restarts at 10, not 9.96.
        airport.bombNextSpawnRemainingTime = airport.bombSpawnTimePerItem;
        ++airport.bombCount;
        return true;
    }
    if (!airport.isPlaneDestroyed || airport.planeRemainingTimeToRepair > 0) return false;
    airport.isPlaneDestroyed = false;
    return true;
}

}  // namespace

void AirportBuildingUpdaterCommand::OnInit() {
    for (const auto& building : _runtimeHqModel->AllHqBuildings())
        if (auto airport = std::dynamic_pointer_cast<AirportHqBuildingVo>(building))
            _airportHqBuildingVo.push_back(std::move(airport));
}

void AirportBuildingUpdaterCommand::OnUpdate() {
    for (const auto& airport : _airportHqBuildingVo) {
        // Airports of level 0 are collected too and skipped here for as long as they stay at that
        // level.
        if (airport->buildingStatsVo->buildingLevel == 0 || airport->hasPlayerGrabbedPlane) continue;
        // The signal goes out when something is finished, not on every tick of a timer.
        if (RunTimers(*airport, Time::Delta())) _modelSignals->OnHqBuildingUpdated.Dispatch(airport);
    }
}

void TeleportPlayerToAirportCommand::Execute() {
    const auto* airport = FindHqComponent<AirportHqBuildingMono>(*_runtimeHqModel, BuildingType::AIRPORT_BUILDING);
    const PlayerSoldier* player = FindPlayerSoldier(*_runtimeUnitModel);
    if (!airport || !player) return;

    DebugOptions::ClearAnyMount();
    player->Object()->SetPosition(airport->PlaneSpawnPos());
    auto* collider = player->Object()->Require<Collider>();
    // A collider that was disabled stays so; toggling it would leave it enabled.
    if (!collider->IsEnabled()) return;
    collider->SetEnabled(false);
    collider->SetEnabled(true);
}

}  // namespace fb
