/*
 * Brings the rest of the base into line after a building or the level has changed: the tank stack,
 * the player's weapon, the life saver, the gifts of silo and airport, and the statue. Commands
 * that hang on the updated building return at once when it is of another type. Records are
 * generally changed before the signals go out, so that listeners find the new state. The two gifts
 * share Give and set their remaining fields after it.
 */
#include "game/economy/rules/level_up_reactions.h"

#include <algorithm>
#include <array>

#include "engine/core/log.h"
#include "game/core/models/config_models.h"
#include "game/core/models/player_model.h"
#include "game/core/models/runtime_unit_model.h"
#include "game/core/records/hq_building_vos.h"
#include "game/core/rules/component_of.h"
#include "game/core/signals/gameplay_signals.h"
#include "game/core/signals/model_signals.h"
#include "game/core/signals/tutorial_signals.h"
#include "game/economy/base_queries.h"
#include "game/entities/buildings/hq_building_upgrade_holder.h"
#include "game/entities/buildings/medic_tent_hq_building_mono.h"
#include "game/entities/units/combat_unit.h"
#include "game/entities/weapons/weapon_list.h"

namespace fb {
namespace {

// The first level index that has each.
constexpr int kNukeFromLevel = 1;
constexpr int kAirportFromLevel = 2;
constexpr int kStatueFromLevel = 2;

/// Whether the player could spend tags on it in place of the statue.
bool CompetesWithStatue(const std::shared_ptr<HqBuildingVo>& building) {
    using enum BuildingType;
    // Upgrades of these types do not hold back the statue's. The statue itself has to be listed,
    // or its own available upgrade could count as a rival and hide its holder.
    constexpr std::array kExempt{SOLIDER_STACK, DISPENSER,     RANK_AREA,   CHARGE_AREA,       TANK_STACK,
                                 HEAL_ZONE,     NUKE_BUILDING, STORAGE_BOX, EXCHANGE_BUILDING, STATUE_BUILDING};

    const BuildingStatsVo& stats = *building->buildingStatsVo;
    return stats.canUpgrade() && std::ranges::count(kExempt, building->buildingType) == 0 && stats.shouldBeVisible &&
           !stats.ignoreVisibilityUpdate && building->isUpgradeSlotVisible;
}

}  // namespace

void UpgradeTankStackerCommand::Execute() {
    if (_hqBuildingVo->buildingType != BuildingType::TANK_HANGAR) return;
    const auto stack = _runtimeHqModel->GetBuildingByType(BuildingType::TANK_STACK);
    // A hangar without a tank stack is logged as an error, whereas an update of any other building
    // is passed over silently.
    if (!stack) return Log::Error("Building is null");

    const int hangarLevel = _hqBuildingVo->buildingStatsVo->buildingLevel;
    if (stack->buildingStatsVo->buildingLevel == hangarLevel) return;
    stack->buildingStatsVo->buildingLevel = hangarLevel - 1;
    _modelSignals->OnHqBuildingUpdated.Dispatch(stack);
}

void ChangePlayerWeaponUsingAmmoBuildingCommand::Execute() {
    const auto ammo = _runtimeHqModel->GetBuildingByType(BuildingType::AMMO_BUILDING);
    const auto* player = ComponentOf<CombatUnit>(_runtimeUnitModel->GetPlayer());
    if (!ammo || !player) return;
    const auto weapon = WeaponOfAmmoLevel(ammo->buildingStatsVo->buildingLevel);
    // An ammo level without a weapon of its own leaves the player with the one he has.
    if (!weapon) return;
    // The record and the weapon list are both set, so that they agree on the weapon.
    player->GetUnitVo()->weaponType = *weapon;
    player->weaponList->EnableWeapon(*weapon);
}

void SpawnLifeSaverUnitsCommand::Execute() {
    if (_updatedBuilding->buildingType != BuildingType::MEDIC_TENT) return;
    const auto* tent = ComponentOf<MedicTentHqBuildingMono>(*_updatedBuilding);
    if (!tent || tent->Level() == 0) return;
    // A later update of the tent adds nobody while its life saver is among the units.
    if (std::ranges::count(_runtimeUnitModel->AllUnits(), UnitType::LIFE_SAVER, &UnitVo::unitType) == 1) return;

    // Works on a clone, so the pose written below does not end up in the shared unit data. The
    // pose is set before AddUnit and the signal, and whoever reacts to them finds the unit already
    // placed.
    const auto crew = EntityVoExt::CloneNewInstance(_entityDataModel->GetDataFor<UnitVo>(PoolKey::Solider_LifeSaver_F));
    crew->cachedPosition = tent->lifeSaverSpawnPos->Position();
    crew->cachedRotation = tent->lifeSaverSpawnPos->Rotation();
    crew->cachedScale = kOne;
    _runtimeUnitModel->AddUnit(crew);
    _gameplaySignals->OnLifeSaverSpawned.Dispatch(crew);
}

// The building tested is the one that was updated, not the gift. Level indices count from zero, so
// kNukeFromLevel, 1, means the second level onwards.
bool GiftBuildingCommand::IsTentFromLevel(int levelIndex) const {
    return _hqBuildingVo->buildingType == BuildingType::TENT && _playerModel->currentLevelIndex() >= levelIndex;
}

// Raises a building from level 0 to 1 and reports whether it did. On later calls the level is no
// longer 0, so the result is false and the callers leave timers, bombs and tutorial alone.
bool GiftBuildingCommand::Give(const std::shared_ptr<HqBuildingVo>& gift) {
    BuildingStatsVo& stats = *gift->buildingStatsVo;
    if (stats.buildingLevel != 0 || !stats.shouldBeVisible || !stats.shouldBeUnlocked) return false;
    // Set ahead of the three signals, so that their listeners already see level 1.
    stats.buildingLevel = 1;
    _modelSignals->OnHqBuildingUpdated.Dispatch(gift);
    _modelSignals->OnHqBuildingLevelUpdated.Dispatch(gift);
    _gameplaySignals->OnNewBuildingUnlockedNoRankUp.Dispatch(gift);
    return true;
}

void OverrideNukeBuildingLevelCommand::Execute() {
    constexpr float kSecondsUntilReady = 0.1f;

    if (!IsTentFromLevel(kNukeFromLevel)) return;
    const auto silo = RequireBuilding<NukeBuildingVo>(*runtimeHqModel, BuildingType::NUKE_BUILDING);
    if (!Give(silo)) return;
    // Only now: the silo's first refresh starts a whole recharge.
    silo->remainingTimeToNextFire = kSecondsUntilReady;
    tutorialSignals->UseNukeTutorial.Dispatch();
}

void OverrideAirportBuildingLevelCommand::Execute() {
    if (!IsTentFromLevel(kAirportFromLevel)) return;
    const auto airport = RequireBuilding<AirportHqBuildingVo>(*runtimeHqModel, BuildingType::AIRPORT_BUILDING);
    if (!Give(airport)) return;
    // The airport's updater repairs the plane on its next frame.
    airport->isPlaneDestroyed = true;
    airport->planeRemainingTimeToRepair = 0;
    // One short of the maximum: where that is 3, the airport starts with 2 bombs. Like the silo's
    // timer, this is set only after Give has succeeded, so an airport already in use keeps its
    // count.
    airport->bombCount = airport->GetCurrentLevelMaxBombClamped() - 1;
    tutorialSignals->UseAirportTutorial.Dispatch();
}

void UpdateStatueBuildingAvailabilityCommand::Execute() {
    const auto statue = RequireBuilding(*_runtimeHqModel, BuildingType::STATUE_BUILDING);
    statue->buildingStatsVo->shouldBeVisible = _playerModel->currentLevelIndex() >= kStatueFromLevel;
    // The search has to include inactive objects: an earlier run may have switched the holder off,
    // and it could not be found to be switched on again.
    if (auto* holder = statue->gameObjectRef->GetInChildren<HqBuildingUpgradeHolder>(Inactive::Include))
        holder->Object()->SetActive(statue->buildingStatsVo->canUpgrade() && !DoesBuildingsHaveAnyUpgrade());
    // Sent even without a holder, because the visibility above may have changed.
    _modelSignals->OnHqBuildingUpdated.Dispatch(statue);
}

// One competing building is enough to keep the statue's holder hidden; the holder can return when
// this command next runs after the last such upgrade is gone.
bool UpdateStatueBuildingAvailabilityCommand::DoesBuildingsHaveAnyUpgrade() const {
    return std::ranges::any_of(_runtimeHqModel->AllHqBuildings(), CompetesWithStatue);
}

}  // namespace fb
