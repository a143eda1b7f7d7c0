/*
 * Times the spawners and builds their units. The updater goes through the spawners in list order
 * and signals the first one that is due; the command takes a spawner as payload, clones the
 * template for its level, adds the unit to the model and announces it. The timing lives in
 * lastSpawnTime of each building's record, which the end of a combat shifts.
 */
#include "game/economy/updaters/spawners.h"

#include "engine/core/log.h"
#include "engine/time/clock.h"
#include "game/core/models/config_models.h"
#include "game/core/models/game_model.h"
#include "game/core/models/runtime_level_data_model.h"
#include "game/core/models/runtime_unit_model.h"
#include "game/core/rules/component_of.h"
#include "game/core/signals/gameplay_signals.h"
#include "game/core/signals/model_signals.h"
#include "game/economy/base_queries.h"
#include "game/entities/buildings/spawner_hq_building_mono.h"
#include "game/entities/buildings/unit_stacking_hq_building_mono.h"
#include "game/entities/units/combat_unit.h"
#include "game/entities/weapons/weapon_list.h"

namespace fb {

bool SpawnerBuildingsUpdaterCommand::IsBuildingTypeAnyOfTheTents(BuildingType type) {
    using enum BuildingType;
    return type == TENT || type == TENT_2 || type == TENT_3 || type == TENT_4;
}

void SpawnerBuildingsUpdaterCommand::OnInit() {
    IRuntimeHqModel& hq = *_runtimeHqModel;
    _allSpawnerBuildings = FindHqComponents<SpawnerHqBuildingMono>(
        hq, [](BuildingType type) { return IsBuildingTypeAnyOfTheTents(type) || type == BuildingType::TANK_HANGAR; });
    _soliderStackHqBuilding = FindHqComponent<UnitStackingHqBuildingMono>(hq, BuildingType::SOLIDER_STACK);
    _tankStackHqBuilding = FindHqComponent<UnitStackingHqBuildingMono>(hq, BuildingType::TANK_STACK);
    Listen(_gameplaySignals->OnCombatStarted, &SpawnerBuildingsUpdaterCommand::OnCombatStarted);
    Listen(_gameplaySignals->OnCombatDone, &SpawnerBuildingsUpdaterCommand::OnCombatDone);
}

void SpawnerBuildingsUpdaterCommand::OnUpdate() {
    if (gameModel->Status().Value() != GameStatus::ON_IDLE) return;
    if (_runtimeLevelDataModel->runtimeLevelDataVo()->allEnemyUnitsAreDead()) return;

    // Read once for the whole loop, which is enough because the loop ends right after a spawn.
    const bool isSoldierStackFull = IsStackFull(*_unitStackModel, _soliderStackHqBuilding);
    const bool isTankStackFull = IsStackFull(*_unitStackModel, _tankStackHqBuilding);
    for (const Handle<SpawnerHqBuildingMono>& spawner : _allSpawnerBuildings) {
        if (!spawner) return;
        SpawnerBuildingVo& building = *spawner->spawnerBuildingVo;
        const bool isFull = IsBuildingTypeAnyOfTheTents(building.buildingType) ? isSoldierStackFull : isTankStackFull;
        // A full stack does not move lastSpawnTime. With an interval of 5 and a last spawn at 20,
        // a place freed at 40 finds the spawner due at once, as 20 seconds have passed.
        if (spawner->Level() == 0 || isFull) continue;

        const bool isDue = Time::Now() - building.lastSpawnTime > building.GetSpawnIntervalLevel(spawner->Level());
        if (isDue) {
            building.lastSpawnTime = Time::Now();
            _gameplaySignals->SpawnerBuildingSpawn.Dispatch(spawner);
        }
        spawner->UpdateVisuals();
        // Later spawners that are due wait for the next frame, when the stacks are read again
        // before anything else spawns.
        if (isDue) return;
    }
}

void SpawnerBuildingsUpdaterCommand::OnCombatStarted() { _lastCombatTimeDifference = Time::Now(); }

// A combat from 100 to 130 gives 30, and a last spawn at 95 becomes 125, so 5 seconds have passed
// after it just as before. The field holds the start time until here, so each end needs a start
// before it.
void SpawnerBuildingsUpdaterCommand::OnCombatDone() {
    _lastCombatTimeDifference = Time::Now() - _lastCombatTimeDifference;
    for (const auto& spawner : _allSpawnerBuildings)
        spawner->spawnerBuildingVo->lastSpawnTime += _lastCombatTimeDifference;
}

void SpawnUnitFromSpawnerBuildingCommand::Execute() {
    const auto data = _spawnerHqBuildingMono->spawnerBuildingVo->GetSpawnerData(_spawnerHqBuildingMono->Level());
    const auto entityTemplate = _entityDataModel->GetDataFor(data.unitKey);
    if (!entityTemplate)
        return Log::Error("Cant spawn because {0} is not present in entity data model", EnumName(data.unitKey));
    const auto unitTemplate = std::dynamic_pointer_cast<const UnitVo>(entityTemplate);
    if (!unitTemplate) return Log::Error("Cant spawn because {0} is not UnitVo Entity", EnumName(data.unitKey));

    const auto unit = EntityVoExt::CloneNewInstance(unitTemplate);
    unit->cachedPosition = _spawnerHqBuildingMono->Object()->Position();
    unit->cachedRotation = _spawnerHqBuildingMono->Object()->Rotation();
    _runtimeUnitModel->AddUnit(unit);
    _gameplaySignals->OnSpawnerBuildingUnitSpawned.Dispatch(unit);

    // A level of 0 or below and a weapon of NONE keep the template's values. Handlers that run
    // within the dispatch above still see those; OnUnitUpdated at the end follows the changes.
    if (data.overrideUnitLevel > 0) unit->unitStatsVo->unitLevel = data.overrideUnitLevel;
    const auto* fighter = ComponentOf<CombatUnit>(unit);
    if (fighter && data.overrideWeaponType != WeaponType::NONE) {
        unit->weaponType = data.overrideWeaponType;
        fighter->weaponList->EnableWeapon(data.overrideWeaponType);
    }
    _modelSignals->OnUnitUpdated.Dispatch(unit);
}

}  // namespace fb
