/*
 * Brings units, the player's rank and the medic tent in line with the base. Positions are written
 * to the unit's record first and then applied to its scene object, so the record is what counts.
 * The rank goes through the rank area: its building level is set, and signals tell the rest of the
 * game. The commands run once when called, while the logger at the end listens for deaths.
 */
#include "game/core/flow/unit_placement.h"

#include "engine/core/log.h"
#include "game/core/enums/teams.h"
#include "game/core/models/config_models.h"
#include "game/core/models/game_model.h"
#include "game/core/models/player_model.h"
#include "game/core/models/record_lists.h"
#include "game/core/models/runtime_hq_model.h"
#include "game/core/models/runtime_level_data_model.h"
#include "game/core/models/runtime_unit_model.h"
#include "game/core/models/unit_stack_model.h"
#include "game/core/records/hq_building_vos.h"
#include "game/core/rules/building_rules.h"
#include "game/core/rules/component_of.h"
#include "game/core/signals/gameplay_signals.h"
#include "game/core/signals/model_signals.h"
#include "game/entities/buildings/medic_tent_hq_building_mono.h"
#include "game/entities/buildings/unit_stacking_hq_building_mono.h"
#include "game/entities/units/combat_unit.h"

namespace fb {
namespace {

// The position is cached first, because the second call takes the transform from the record.
void Teleport(UnitVo& unit, Vec3 point) {
    unit.cachedPosition = point;
    unit.ApplyCachedTransformFromVo();
}

}  // namespace

Vec3 PlayerHome(const IRuntimeHqModel& base) {
    constexpr float kBehindRankArea = 2;
    return Vec3(Required(base.GetBuildingByType(BuildingType::RANK_AREA))->cachedPosition) - kForward * kBehindRankArea;
}

// Level 0 has no level before it and starts at rank 0. Level 3 starts at the rank that level 2
// required.
int StartingRank(const ILevelConfigDataModel& levels, int levelIndex) {
    return levelIndex == 0 ? 0 : levels.GetLevelCycled(levelIndex - 1).requiredRankToFinishLevel;
}

void SetPlayerPositionOnHqCommand::Execute() {
    constexpr float kDropHeight = 0.1f;
    const auto player = Required(_runtimeUnitModel->GetPlayer());
    player->cachedPosition = PlayerHome(*_runtimeHqModel) + kUp * kDropHeight;
    // Without a scene object only the record changes, and the position waits there.
    if (player->gameObjectRef) player->ApplyCachedTransformFromVo();
}

void TeleportStackedUnitsToCorrectPositionsCommand::Execute() {
    PlaceMedics();
    for (const auto& [stackId, units] : _unitStackModel->GetAllUnits()) {
        // Every stack's building must already have its scene object, as the reference is followed
        // without a test.
        const auto* stack =
            Required(_runtimeHqModel->GetBuildingById(stackId))->gameObjectRef->Require<UnitStackingHqBuildingMono>();
        for (const auto& unit : units) {
            // The object of one who died on the stack may be another's by now.
            if (unit->unitStatsVo->isDead()) continue;
            const Vec3 point = stack->GetStandPointFor(_unitStackModel->FindUnitPositionInStack(*unit));
            // The move target is set to the same point, so that a fighter has no older target left
            // to walk to.
            if (auto* fighter = ComponentOf<CombatUnit>(unit)) fighter->SetMoveToPoint(point);
            Teleport(*unit, point);
        }
    }
}

void TeleportStackedUnitsToCorrectPositionsCommand::PlaceMedics() {
    const auto* tent = BuildingVoExt::TryToGetSceneObjectRefComponent<MedicTentHqBuildingMono>(
        Required(_runtimeHqModel->GetBuildingByType(BuildingType::MEDIC_TENT)));
    if (!tent) return;
    int index = 0;
    // The index grows only for stretcher crews, so the third of them gets position 2 however many
    // other units stand between. Without a tent object they stay where they are.
    for (const auto& unit : _runtimeUnitModel->AllUnits())
        if (unit->unitType == UnitType::LIFE_SAVER) Teleport(*unit, tent->GetLifeSaverStandPosition(index++));
}

void ClearAllUnitsCommand::Execute() {
    // Walks a copy, so that removing units from the model cannot disturb the loop. The copy also
    // keeps each record alive until the loop ends.
    for (const auto& unit : std::vector(_runtimeUnitModel->AllUnits()))
        if (!unit->unitStatsVo->isControlledByPlayer && unit->unitType != UnitType::LIFE_SAVER)
            _runtimeUnitModel->RemoveUnit(unit);

    const auto record = Required(_runtimeHqModel->GetBuildingByType<MedicTentVo>(BuildingType::MEDIC_TENT));
    if (auto* tent = BuildingVoExt::TryToGetSceneObjectRefComponent<MedicTentHqBuildingMono>(record)) {
        // The list and the count are reset before the text is refreshed, so that the text shows
        // the emptied tent.
        record->woundedSoldierList.clear();
        tent->pendingCount = 0;
        tent->UpdateWoundedSoldiersText();
    }
}

void ValidatePlayerLevelCommand::Execute() {
    const int level = _playerModel->currentLevelIndex();
    const int rank = StartingRank(*_levelConfigDataModel, level);
    if (level != 0) Log::Info("PREV LEVEL RANK {} curr level {}", rank, level);
    if (rank == _playerModel->playerRankIndex()) return;

    // Only the unknown rank is written here; the real one is put into the rank area's level, and
    // the signals below announce it.
    _playerModel->SetPlayerRankIndex(kUnknownRank);
    const auto rankArea = Required(_runtimeHqModel->GetBuildingByType(BuildingType::RANK_AREA));
    rankArea->buildingStatsVo->buildingLevel = rank;
    // The order of the two signals depends on the level: at level 0 the rank upgrade is sent
    // before the building update, later after it. A listener to both cannot count on one order.
    if (level == 0) _gameplaySignals->OnRankUpgraded.Dispatch();
    _modelSignals->OnHqBuildingLevelUpdated.Dispatch(rankArea);
    if (level != 0) _gameplaySignals->OnRankUpgraded.Dispatch();
}

void EnemyDeadNonCombatLogger::OnInit() { Listen(_gameplaySignals->OnUnitDied, &EnemyDeadNonCombatLogger::OnUnitDied); }

void EnemyDeadNonCombatLogger::OnUnitDied(const std::shared_ptr<UnitVo>& unit) {
    // The last test needs this death to be counted already: with ten enemies, the tenth must be in
    // the tally when this runs. That is why the start order of the updaters matters.
    if (gameModel->Status().Has(GameStatus::ON_IDLE) && unit->team != kPlayerTeam && unit->isCombatUnit &&
        _runtimeLevelData->runtimeLevelDataVo()->allEnemyUnitsAreDead())
        _gameplaySignals->OnAllEnemyUnitsAreDead.Dispatch();
}

}  // namespace fb
