/*
 * Turns the configuration of levels and of the base into the records that a level runs on. Base
 * buildings, the player and enemies are made alike: the template under a pool key is cloned, the
 * clone is adjusted, and a runtime model receives it. The commands share no state except through
 * the injected models, so their order counts: the base has to be loaded before its positions are
 * set, and these have to be set before they are applied to the objects.
 */
#include "game/core/flow/level_building.h"

#include "game/core/flow/level_success.h"
#include "game/core/flow/unit_placement.h"
#include "game/core/models/config_models.h"
#include "game/core/models/history_models.h"
#include "game/core/models/player_model.h"
#include "game/core/models/record_lists.h"
#include "game/core/models/runtime_hq_model.h"
#include "game/core/models/runtime_level_data_model.h"
#include "game/core/models/runtime_unit_model.h"
#include "game/core/models/saved_balance.h"
#include "game/core/records/unit_vo.h"
#include "game/core/rules/building_rules.h"

namespace fb {

// Prices are looked up by the building type as it stands once the placement is applied. Orders
// start at 2, so placement 0 gets 2 and placement 3 gets 5.
void ConfigureHqBuilding(HqBuildingVo& building, const BuildingPlacement& placement, size_t index,
                         const IHqPriceConfigModel& prices) {
    constexpr int kFirstOrderInHq = 2;
    BuildingVoExt::ApplyPlacementData(building, placement);
    building.orderInHq = kFirstOrderInHq + static_cast<int>(index);
    ApplyLevelPrices(building, prices.GetAllPriceFor(building.buildingType));
}

void LoadHeadQuartersFromConfig::Execute() {
    // With a saved base nothing below runs: neither the start rank override nor the unlock rules
    // are applied here.
    if (_runtimeHqModel->HasSavedProgress()) return _runtimeHqModel->Load();

    const std::vector<BuildingPlacement>& placements = _runtimeHqModel->GetConfig();
    const int startRank = _levelConfigDataModel->GetOverrideStartRankIndex();
    for (size_t i = 0; i < placements.size(); ++i) {
        const auto building = EntityVoExt::CloneNewInstance(
            _entityDataModel->GetDataFor<HqBuildingVo>(placements[i].buildingPoolKey), placements[i].placementName);
        ConfigureHqBuilding(*building, placements[i], i, *_hqPriceConfigModel);
        // Rank 0 is a valid override, and a negative value means none. It is set before the unlock
        // rule is tested, so the rule sees the final building.
        if (building->buildingType == BuildingType::RANK_AREA && startRank >= 0)
            building->buildingStatsVo->buildingLevel = startRank;

        const UnlockConfig& rule = _hqUnlockConfigModel->GetRequirements(building->name);
        if (BuildingVoExt::ShouldBeUnlocked(*building, rule, _playerModel->playerRankIndex()))
            _buildingUnlockHistoryModel->SetBuildingUnlocked(building->name);
        _runtimeHqModel->AddBuilding(building);
    }
    // Saving once after the loop means that an exception partway never reaches this save with half
    // a base.
    _runtimeHqModel->Save();
}

void SetHqBuildingSectionPositionsCommand::Execute() {
    const LevelVo& level = _levelConfigDataModel->GetLevelCycled(_playerModel->currentLevelIndex());
    const Vec3 start =
        level.sectionStartPositions.at(_runtimeLevelDataModel->runtimeLevelDataVo()->currentSectionIndex);

    const std::map<std::string, Vec3> offsets = _runtimeHqModel->defaultHqBuildingsOffsetFromOrigin();

    // Positions are computed from the section's start, not shifted from the old ones, so running
    // this twice changes nothing more. A start of (100, 0, 0) and an offset of (5, 0, 2) give
    // (105, 0, 2). A building without an offset makes `at` throw.
    for (const auto& building : _runtimeHqModel->AllHqBuildings())
        building->cachedPosition = start + offsets.at(building->name);
    _runtimeHqModel->Save();
}

void ApplyHqBuildingSectionPositionsCommand::Execute() {
    // Objects move only here, which lets the records be saved first and the transfer film pick the
    // moment.
    for (const auto& building : _runtimeHqModel->AllHqBuildings()) building->ApplyCachedTransformFromVo();
}

void ApplyStartingMoneyToDispenserCommand::Execute() {
    const auto& money = _levelConfigDataModel->GetLevelCycled(_playerModel->currentLevelIndex()).startingMoney;
    const auto dispenser = _runtimeHqModel->GetBuildingByType(BuildingType::DISPENSER);
    // A level without starting money, or a base without a dispenser, is left as it is.
    if (!money || !dispenser) return;
    for (const CurrencyType type : {CurrencyType::DOG_TAG_GREY, CurrencyType::DOG_TAG_YELLOW})
        dispenser->currencyVo->SetCurrency(type, money->GetCurrency(type));
}

void GeneratePlayerFromConfig::Execute() {
    constexpr float kDropHeight = 0.5f;
    if (_runtimeUnitModel->GetPlayer()) return;

    const auto player =
        EntityVoExt::CloneNewInstance(_entityDataModel->GetDataFor<UnitVo>(_levelConfigDataModel->GetPlayerPoolKey()));
    player->cachedPosition = PlayerHome(*_runtimeHqModel) + kUp * kDropHeight;
    // Both indices are set together, because a current level above the level to load is reported
    // as save damage at the start.
    if (const int level = _levelConfigDataModel->GetOverrideLevelIndex(); level >= 0) {
        _playerModel->SetCurrentLevelIndex(level);
        _playerModel->SetLoadLevelIndex(level);
    }
    if (const int rank = _levelConfigDataModel->GetOverrideStartRankIndex(); rank >= 0)
        _playerModel->SetPlayerRankIndex(rank);
    // This is read after the override, so a start rank of 3 also gives the unit level 3.
    player->unitStatsVo->unitLevel = _playerModel->playerRankIndex();
    _runtimeUnitModel->AddUnit(player);
}

void GenerateEnemyDataFromConfig::Execute(const LevelVo& level) {
    RuntimeLevelDataVo& progress = *_runtimeLevelDataModel->runtimeLevelDataVo();
    // Old counts are discarded, with one entry per section: placements in sections 0, 0 and 2 of
    // three give {2, 0, 1}.
    progress.enemyCountPerSection.assign(level.sectionStartPositions.size(), 0);
    // One placed beyond the level's sections counts in none of them, and never comes.
    for (const EnemyPlacement& placement : level.enemyPlacements)
        if (placement.sectionIndex >= 0 && placement.sectionIndex < progress.sectionCount())
            ++progress.enemyCountPerSection[placement.sectionIndex];
    progress.killedEnemyUnitCount = 0;
    progress.enemyUnitCount = 0;

    for (const EnemyPlacement& placement : level.enemyPlacements) {
        if (placement.sectionIndex != progress.currentSectionIndex) continue;
        const auto enemy = EntityVoExt::CloneNewInstance(_entityDataModel->GetDataFor<UnitVo>(placement.enemyPoolKey));
        UnitVoExt::ApplyPlacementData(*enemy, placement);
        _runtimeUnitModel->AddUnit(enemy);
        // Only combat units count here, while the section counts include every placement: five
        // placements with one non-combat unit give 5 there and 4 here.
        if (enemy->isCombatUnit) ++progress.enemyUnitCount;
    }
}

void RecoverHqBuildingsCommand::Execute() {
    const auto rankArea = Required(_runtimeHqModel->GetBuildingByType(BuildingType::RANK_AREA));
    rankArea->currencyVo->Clear();
    // The rank is the one the level starts with, so ranks gained since are undone, and it is in
    // place before the general reset runs.
    rankArea->buildingStatsVo->buildingLevel = StartingRank(*_levelConfigDataModel, _playerModel->currentLevelIndex());
    commandBinder->RunCommand<ResetHqBuildingsCommand>();
}

}  // namespace fb
