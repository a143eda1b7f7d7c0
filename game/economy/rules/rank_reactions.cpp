/*
 * Brings the base and the level's flag into line with the player's rank. Each command reads the
 * rank afresh from the player model and sets an absolute value instead of adding to the old one,
 * so running a command again with the same rank gives the same result. The soldier stack and the
 * storage box take a new level and are announced through OnHqBuildingUpdated, while the exchange
 * and the flag are switched directly on their scene objects. A base without the building in
 * question is left alone.
 */
#include "game/economy/rules/rank_reactions.h"

#include "engine/core/log.h"
#include "engine/render/mesh_renderer.h"
#include "game/core/models/config_models.h"
#include "game/core/models/player_model.h"
#include "game/core/models/resource_models.h"
#include "game/core/models/runtime_level_data_model.h"
#include "game/core/models/runtime_unit_model.h"
#include "game/core/rules/component_of.h"
#include "game/core/signals/model_signals.h"
#include "game/economy/base_queries.h"
#include "game/entities/animation/flag_pole.h"
#include "game/entities/buildings/exchanged_hq_building_mono.h"
#include "game/entities/interaction/player_presence.h"

namespace fb {

void UpgradeSoldierStackBasedOnPlayerRankCommand::Execute() {
    const auto stack = _runtimeHqModel->GetBuildingByType(BuildingType::SOLIDER_STACK);
    if (!stack) return;
    // The rank index is used as the level as it is, so rank index 3 gives level 3. No price is
    // paid, and the level-up signal is not sent.
    stack->buildingStatsVo->buildingLevel = _playerModel->playerRankIndex();
    _modelSignals->OnHqBuildingUpdated.Dispatch(stack);
}

void SyncStorageLevelWithPlayerRankCommand::Execute() {
    const auto storage = _runtimeHqModel->GetBuildingByType(BuildingType::STORAGE_BOX);
    if (!storage) return;
    const UnlockConfig& rule = _hqUnlockConfigModel->GetRequirements(storage->name);

    int& level = storage->buildingStatsVo->buildingLevel;
    const int oldLevel = level;
    // Only the levels that both tables give.
    const auto levels =
        std::min(std::ssize(rule.buildingLevelsUnlockRank), std::ssize(rule.buildingLevelsEnabledLevel));
    // The last index that passes both tests wins, so the loop must run to the end. With unlock
    // ranks 0, 2, 4 and enabled levels 1, 3, 5, a player of rank 3 on level index 2 fails index 0
    // (1 is below 2), passes index 1, and fails index 2 (rank 4 is needed), which gives level 1.
    // When no index passes, the old level stays.
    for (int i = 0; i < levels; ++i) {
        const bool hasRank = _playerModel->playerRankIndex() >= rule.buildingLevelsUnlockRank[i];
        if (hasRank && rule.buildingLevelsEnabledLevel[i] >= _playerModel->currentLevelIndex()) level = i;
    }
    if (level != oldLevel) _modelSignals->OnHqBuildingUpdated.Dispatch(storage);
}

void UpdateExchangeBuildingVisibilityCommand::Execute() {
    const auto* exchange = FindHqComponent<ExchangedHqBuildingMono>(*_runtimeHqModel, BuildingType::EXCHANGE_BUILDING);
    if (!exchange) return;
    const int requiredRank = CurrentLevel(*_levelConfigDataModel, *_playerModel).requiredRankToFinishLevel;
    // The ranks must be equal, so a rank above the required one hides the exchange just as a lower
    // one does. The first level, index 0, hides it whatever the rank.
    exchange->Object()->SetActive(_playerModel->currentLevelIndex() != 0 &&
                                  _playerModel->playerRankIndex() == requiredRank);
}

void SetFlagRequiredRankCommand::Execute() {
    const auto* flag = FirstComponentOf<FlagPole>(_runtimeUnitModel->AllUnits());
    if (!flag) return Log::Error("SetFlagRequiredRankCommand Null Handle me");

    const bool isLastFlag = _runtimeLevelDataModel->runtimeLevelDataVo()->isThisLastSection();
    const int requiredRank = CurrentLevel(*_levelConfigDataModel, *_playerModel).requiredRankToFinishLevel;
    if (isLastFlag) flag->requiredRankMeshRenderer->material.picture = _rankDataModel->GetRankTexture(requiredRank);

    // Inactive objects are searched too, because the last line may have switched the sign off in
    // an earlier run, and it has to be found again to be switched on.
    const auto* sign = flag->Object()->GetInChildren<ShowObjectOnPlayerPresent>(Inactive::Include);
    if (!sign) return Log::Error("SetFlagRequiredRankCommand Null Handle me 2");
    sign->Object()->SetActive(isLastFlag && _playerModel->playerRankIndex() != requiredRank);
}

}  // namespace fb
