/*
 * Works out from the unlock rules which buildings show, which are open and which show their
 * upgrade pads, and presents a new one with a camera pan. The visibility pass stores its two flags
 * in each building's stats and signals a change; the first opening of a building is also written
 * to the unlock history and announced. The pad pass writes its own flag and switches scene objects
 * directly. The pan runs as a routine over several seconds, during which the player has no
 * control.
 */
#include "game/economy/rules/unlocking.h"

#include "framework/update/update_provider.h"
#include "game/core/models/config_models.h"
#include "game/core/models/history_models.h"
#include "game/core/models/player_model.h"
#include "game/core/signals/camera_signals.h"
#include "game/core/signals/gameplay_signals.h"
#include "game/core/signals/model_signals.h"
#include "game/economy/base_queries.h"
#include "game/entities/buildings/base_hq_building_mono.h"
#include "game/entities/buildings/hq_building_upgrade_holder.h"

namespace fb {

void UpdateBuildingVisibilityCommand::Execute() {
    for (const auto& building : _runtimeHqModel->AllHqBuildings()) {
        BuildingStatsVo& stats = *building->buildingStatsVo;
        if (stats.ignoreVisibilityUpdate) {
            // Such a building skips the rules and the unlock history: it is held visible and
            // unlocked, and is signalled on every run, changed or not.
            stats.shouldBeUnlocked = stats.shouldBeVisible = true;
            _modelSignals->OnHqBuildingUpdated.Dispatch(building);
        } else {
            ApplyRule(building);
        }
    }
}

void UpdateBuildingVisibilityCommand::ApplyRule(const std::shared_ptr<HqBuildingVo>& building) {
    const UnlockConfig& rule = _hqUnlockConfigModel->GetRequirements(building->name);
    const int rank = _playerModel->playerRankIndex();
    const bool isVisible = BuildingVoExt::ShouldBeVisible(*building, rule, _runtimeHqModel->AllHqBuildings(), rank);
    const bool isUnlocked = BuildingVoExt::ShouldBeUnlocked(*building, rule, rank);
    const bool isOffered =
        BuildingVoExt::ShouldUpgradeSlotsBeVisible(*building, rule, _playerModel->currentLevelIndex());

    BuildingStatsVo& stats = *building->buildingStatsVo;
    // The new flags must be compared before they are stored. When neither has changed the method
    // ends here, so listeners are not called for nothing, and the announcement below is considered
    // only in a run that flips a flag.
    if (isVisible == stats.shouldBeVisible && isUnlocked == stats.shouldBeUnlocked) return;
    stats.shouldBeVisible = isVisible;
    stats.shouldBeUnlocked = isUnlocked;
    _modelSignals->OnHqBuildingUpdated.Dispatch(building);

    if (!isUnlocked || !isOffered || _unlockHistory->HasUnlockedBuilding(building->name)) return;
    // Recorded before the signal goes out, so that a listener that sets off this command again
    // finds the building in the history and it is not announced twice.
    _unlockHistory->SetBuildingUnlocked(building->name);
    _gameplaySignals->OnNewBuildingUnlocked.Dispatch(building);
}

void UpdateBuildingUpgradeSlotVisibilityCommand::Execute() {
    for (const auto& building : _runtimeHqModel->AllHqBuildings()) {
        if (building->buildingStatsVo->ignoreVisibilityUpdate) continue;
        const bool isOffered = BuildingVoExt::ShouldUpgradeSlotsBeVisible(
            *building, _hqUnlockConfigModel->GetRequirements(building->name), _playerModel->currentLevelIndex());
        // Stored before the scene object is looked up, so the flag is right even for a building
        // whose component cannot be found.
        building->isUpgradeSlotVisible = isOffered;

        const auto* mono = BuildingVoExt::HasValidDataForGameplay<BaseHqBuildingMono>(building, /*logError=*/true);
        if (!mono) continue;
        if (building->buildingType == BuildingType::STORAGE_BOX) {
            mono->Object()->SetActive(isOffered);
            continue;
        }
        for (const auto& root : mono->levelVisualRoots)
            if (auto* holder = root->GetInChildren<HqBuildingUpgradeHolder>(Inactive::Include))
                holder->Object()->SetActive(isOffered);
    }
}

void PanToNewUnlockedBuilding::Execute() {
    if (RequireBuilding(*_runtimeHqModel, BuildingType::TENT)->buildingStatsVo->buildingLevel == 0) return;
    // The routine outlives Execute, so the command is retained here and released at the end of
    // Pan. The return above comes first, so that nothing is retained or locked when there is
    // nothing to show.
    Retain();
    _gameplaySignals->SetAllowPlayerControl.Dispatch(false);
    _updateProvider->StartRoutine(this, Pan());
}

Routine PanToNewUnlockedBuilding::Pan() {
    constexpr float kRankUpSeconds = 2.5f;
    constexpr float kPanSeconds = 4;

    if (FollowsRankUp()) co_await Seconds{kRankUpSeconds};
    _cameraSignals->PanInOutToObject.Dispatch(_hqBuildingVo->gameObjectRef);
    // The camera signal does not report back here, so control returns after a fixed time. After a
    // rank-up the player is without control for 2.5 + 4 = 6.5 seconds, otherwise for 4.
    co_await Seconds{kPanSeconds};
    _gameplaySignals->SetAllowPlayerControl.Dispatch(true);
    Release();
}

}  // namespace fb
