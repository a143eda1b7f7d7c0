/*
 * Raises a building's level against payment, or replays the level signal for all buildings at the
 * levels they already have. Both ways meet in OnHqBuildingLevelUpdated, so its listeners must cope
 * with a building whose level has not just changed.
 */
#include "game/economy/rules/upgrading.h"

#include "game/core/models/game_model.h"
#include "game/core/models/runtime_hq_model.h"
#include "game/core/signals/model_signals.h"

namespace fb {

void UpgradeHqBuildingCommand::Execute(std::shared_ptr<HqBuildingVo> hqBuildingVo, bool dispatchNextLevelUpdated) {
    BuildingStatsVo& stats = *hqBuildingVo->buildingStatsVo;
    CurrencyVo& purse = *hqBuildingVo->currencyVo;
    const Price* price = stats.canUpgrade() ? stats.GetNextLevelPrices() : nullptr;
    // The whole price is checked before any of it is spent, so a purse that is short of one
    // currency loses nothing of the others.
    if (!price || !purse.HasEnoughCurrency(*price)) return;

    for (const auto& [type, amount] : *price) purse.SpendCurrency(type, amount, CurrencySource::NOT_SPECIFIED);
    ++stats.buildingLevel;
    if (dispatchNextLevelUpdated) _modelSignals->OnHqBuildingLevelUpdated.Dispatch(hqBuildingVo);
    _modelSignals->OnHqBuildingUpdated.Dispatch(hqBuildingVo);
}

void UpdateAllHqBuildingCommand::Execute() {
    RD_GameStatus& status = _gameModel->Status();
    status.Block();
    try {
        for (const auto& building : _runtimeHqModel->AllHqBuildings())
            _modelSignals->OnHqBuildingLevelUpdated.Dispatch(building);
    } catch (...) {
        // Unblocked on this path as well, so that a reaction that throws does not leave the game
        // blocked.
        status.UnBlock();
        throw;
    }
    status.UnBlock();
}

}  // namespace fb
