/*
 * Connects the special item buttons with the buildings and signals behind them. On registering it
 * finds the buildings, sets what the view shows, and then subscribes to whatever changes that
 * later. Clicks go from the view to gameplay signals, while the remaining times are copied the
 * other way in every late update. The tent governs the screen's first appearance and the crate;
 * the airport and the nuke building each govern their own item.
 */
#include "game/presentation/screens/special_item_progress_mediator.h"

#include "engine/time/tween.h"
#include "game/core/models/player_model.h"
#include "game/core/models/runtime_hq_model.h"
#include "game/core/records/hq_building_vos.h"
#include "game/core/signals/gameplay_signals.h"
#include "game/core/signals/model_signals.h"
#include "game/core/signals/mount_signals.h"
#include "game/entities/mounts/base_mount.h"

namespace fb {
namespace {

// Counted from the explosion signal to the return of the buttons.
constexpr float kExplosionSeconds = 6.5f;

// A building that was not found and one at level 0 both count as not built. The null test must
// come first.
bool IsBuilt(const HqBuildingVo* building) { return building && building->buildingStatsVo->buildingLevel > 0; }

}  // namespace

void SpecialItemProgressScreensMediator::OnRegister() {
    BaseMVCScreenMediator::OnRegister();
    ConnectClicks();

    _airportHqBuildingVo = _runtimeHqModel->GetBuildingByType<AirportHqBuildingVo>(BuildingType::AIRPORT_BUILDING);
    _nukeBuildingVo = _runtimeHqModel->GetBuildingByType<NukeBuildingVo>(BuildingType::NUKE_BUILDING);
    const std::shared_ptr<HqBuildingVo> tent = _runtimeHqModel->GetBuildingByType(BuildingType::TENT);
    // The tent alone decides whether the screen starts visible, whatever the other two buildings
    // are.
    if (IsBuilt(tent.get()))
        view->Show();
    else
        view->Hide();
    view->SetNukeEnabled(IsBuilt(_nukeBuildingVo.get()));
    view->SetPlaneEnabled(IsBuilt(_airportHqBuildingVo.get()));
    UpdateDropBox(tent.get());

    ConnectVisibility();
}

void SpecialItemProgressScreensMediator::OnLateUpdate() {
    // The test also guards against a null building. The cast drops the fraction, so 0.9 seconds
    // becomes 0 and the view treats the plane as ready in its last second.
    if (IsBuilt(_airportHqBuildingVo.get()))
        view->SetPlaneRemainingTime(static_cast<int>(_airportHqBuildingVo->planeRemainingTimeToRepair));
    if (IsBuilt(_nukeBuildingVo.get()))
        view->SetNukeRemainingTime(static_cast<int>(_nukeBuildingVo->remainingTimeToNextFire));
}

void SpecialItemProgressScreensMediator::ConnectClicks() {
    Forward(view->OnReadyPlaneClick, _gameplaySignals->OnPlaneUIReadyClick);
    Forward(view->OnRewardedPlaneClick, _gameplaySignals->RewardedRepairRearmPlane);
    Forward(view->OnReadyNukeClick, _gameplaySignals->OnNukeUIReadyClick);
    Forward(view->OnRewardedNukeClick, _gameplaySignals->RewardedRearmNuke);
    Forward(view->OnDropBoxRewardedClick, _gameplaySignals->RewardedDropBox);
    // The signal says what is allowed and the view stores what is disabled, hence the negation.
    // The view then drops clicks before they reach the signals above.
    Listen(_gameplaySignals->SetAllowPlayerControl, [this](bool allow) { view->disableClicking = !allow; });
}

void SpecialItemProgressScreensMediator::ConnectVisibility() {
    // Hides are not counted here: each signal calls show or hide directly, whichever came before
    // it.
    const auto show = [this] { view->Show(); };
    const auto hide = [this] { view->Hide(); };
    Listen(_gameplaySignals->OnNukeFired, hide);
    // The delay is unscaled, so slow motion or a pause in game time does not stretch it.
    Listen(_gameplaySignals->OnNukeExploded, [this, show] { tween::Delay(this, kExplosionSeconds, show).Unscaled(); });
    Listen(_gameplaySignals->OnHqTransferAnimStarted, hide);
    Listen(_gameplaySignals->OnHqTransferAnimEnded, show);
    Listen(uiSignals->OnAirSupportScreenVisible, hide);
    Listen(uiSignals->OnAirSupportScreenHidden, show);
    Listen(_gameplaySignals->OnAllEnemyUnitsAreDead, hide);
    Listen(_gameplaySignals->OnIdleStarted, show);

    Listen(_modelSignals->OnHqBuildingLevelUpdated, &SpecialItemProgressScreensMediator::OnHqBuildingLevelUpdated);
    Listen(_mountSignals->OnAttachCurrentPlayerMount, [this](const BaseMount* mount) { OnMountChanged(mount, true); });
    Listen(_mountSignals->OnDetachCurrentPlayerMount, [this](const BaseMount* mount) { OnMountChanged(mount, false); });
}

void SpecialItemProgressScreensMediator::OnHqBuildingLevelUpdated(const std::shared_ptr<HqBuildingVo>& building) {
    // The signal's building is used directly, so it must not be null. Types other than these three
    // are ignored.
    if (building->buildingType == BuildingType::NUKE_BUILDING) view->SetNukeEnabled(IsBuilt(building.get()));
    if (building->buildingType == BuildingType::AIRPORT_BUILDING) view->SetPlaneEnabled(IsBuilt(building.get()));
    if (building->buildingType == BuildingType::TENT) {
        // A change of the tent's level shows the whole screen, and then the crate is judged anew.
        view->Show();
        UpdateDropBox(building.get());
    }
}

void SpecialItemProgressScreensMediator::UpdateDropBox(const HqBuildingVo* tent) {
    // The crate also needs a level index above 0: at index 0 it stays off even with a built tent,
    // and from 1 on the tent decides.
    view->SetDropBoxEnabled(IsBuilt(tent) && _playerModel->currentLevelIndex() > 0);
}

void SpecialItemProgressScreensMediator::OnMountChanged(const BaseMount* mount, bool isRidden) {
    // Only a mech affects the plane's button. It works through alpha, so it does not disturb the
    // active state that follows the airport's level.
    if (mount && mount->mountType == MountType::MECH) view->SetAirplaneAlpha(!isRidden);
}

}  // namespace fb
