/*
 * Keeps the player's rank in step with the level of the rank area, and shows it. The sync command
 * copies a changed level into the player model and the player's unit, then sends the signals, one
 * of which asks for the promotion's animation. The other commands read the models afresh on each
 * run, to put badges on buildings or to play the promotion.
 */
#include "game/combat/rank/player_rank.h"

#include "engine/time/tween.h"
#include "engine/ui/sprite.h"
#include "game/core/models/config_models.h"
#include "game/core/models/player_model.h"
#include "game/core/models/record_lists.h"
#include "game/core/models/resource_models.h"
#include "game/core/models/runtime_unit_model.h"
#include "game/core/records/clamped.h"
#include "game/core/signals/gameplay_signals.h"
#include "game/core/signals/model_signals.h"
#include "game/core/signals/screen_keys.h"
#include "game/economy/base_queries.h"
#include "game/economy/displays/hq_building_unlock_at_level_progress.h"
#include "game/entities/buildings/rank_area_hq_building_mono.h"
#include "game/entities/units/player_soldier.h"

namespace fb {
namespace {

void UpdateLocks(const HqBuildingVo& building, Inactive inactive, const IHqUnlockConfigModel& rules,
                 const IRankDataModel& ranks) {
    // The table is indexed by the building's level: with the ranks 1, 3 and 5, a building at level
    // 1 gets the badge of rank 3.
    const std::vector<int>& unlockRanks = rules.GetRequirements(building.name).buildingLevelsUnlockRank;
    // Without a table the building is always unlocked, and the badge never shows.
    const int rank = unlockRanks.empty() ? 0 : ClampedAt(unlockRanks, building.buildingStatsVo->buildingLevel);
    for (auto* lock : building.gameObjectRef->GetAllInChildren<HqBuildingUnlockAtLevelProgress>(inactive))
        lock->UpdateVisuals(ranks.GetRankTexture(rank));
}

}  // namespace

void SyncPlayerRankWithRankAreaCommand::Execute() {
    const int rank = _buildingVo->buildingStatsVo->buildingLevel;
    // An unchanged rank ends here, so an update that leaves the level alone sends no signals.
    if (_buildingVo->buildingType != BuildingType::RANK_AREA || _playerModel->playerRankIndex() == rank) return;

    // The rank is written to both the model and the unit before the first signal, so listeners
    // read the new value in either place.
    _playerModel->SetPlayerRankIndex(rank);
    const auto player = Required(_runtimeUnitModel->GetPlayer());
    player->unitStatsVo->unitLevel = rank;
    _gameplaySignals->OnRankUpgraded.Dispatch();
    _modelSignals->OnUnitUpdated.Dispatch(player);
    _gameplaySignals->PlayRankUpgradedAnimation.Dispatch();
}

void UpdateRankAreaVisualsCommand::Execute() {
    auto* area = FindHqComponent<RankAreaHqBuildingMono>(*_runtimeHqModel, BuildingType::RANK_AREA);
    if (!area) return;
    // The level comes from the area itself, so the badge is right even if the stored rank has not
    // followed yet.
    area->UpdateRankTexture(_rankDataModel->GetRankSprite(area->Level()), _rankDataModel->GetRankName(area->Level()));
}

void UpdateBuildingVisualsForUnlockLevelCommand::Execute() {
    for (const auto& building : _runtimeHqModel->AllHqBuildings())
        if (!building->buildingStatsVo->ignoreVisibilityUpdate)
            UpdateLocks(*building, Inactive::Include, *_hqUnlockConfigModel, *_rankDataModel);
}

void UpdateVisualsForAllUnlockLevelCommand::Execute() {
    for (const auto& building : _runtimeHqModel->AllHqBuildings())
        UpdateLocks(*building, Inactive::Skip, *_hqUnlockConfigModel, *_rankDataModel);
}

void PlayRankUpgradeAnimationsCommand::Execute() {
    constexpr float kScreenDelay = 0.75f;
    constexpr float kSecondsWithoutControl = 3;

    _gameplaySignals->SetAllowPlayerControl.Dispatch(false);
    Required(_runtimeUnit->GetPlayer())->gameObjectRef->Require<PlayerSoldier>()->PlayRankUpgradeParticle();
    // Both timers start now and count real seconds: the screen opens at 0.75 and control returns
    // at 3, which is 2.25 seconds later, whether or not the screen is still open.
    tween::Delay(this, kScreenDelay, [this] {
        ScreenSignalsExt::Open(*_screenSignals, ScreenKeys::kRankUpgraded);
    }).Unscaled();
    tween::Delay(this, kSecondsWithoutControl, [this] {
        _gameplaySignals->SetAllowPlayerControl.Dispatch(true);
    }).Unscaled();
}

}  // namespace fb
