/*
 * Checks the state of the level, the player and the buildings, and then opens or clears a hint's
 * screen, sends a tutorial signal or acts on a building. The commands finish at once, except that
 * the ammo hint waits on a timer after a change to the rank area. Showing and hiding the enemy
 * flag hint share one test of the level.
 */
#include "game/combat/tutorial/hints.h"

#include "engine/time/tween.h"
#include "game/combat/tutorial/tutorial_levels.h"
#include "game/core/models/config_models.h"
#include "game/core/models/history_models.h"
#include "game/core/models/player_model.h"
#include "game/core/models/record_lists.h"
#include "game/core/models/runtime_hq_model.h"
#include "game/core/models/runtime_level_data_model.h"
#include "game/core/models/runtime_unit_model.h"
#include "game/core/signals/camera_signals.h"
#include "game/core/signals/screen_keys.h"
#include "game/core/signals/tutorial_signals.h"
#include "game/entities/buildings/ammo_hq_building_mono.h"
#include "game/entities/interaction/interactable.h"

namespace fb {

void ShowAmmoUpgradeTutorialCommand::Execute() {
    // Lets the promotion's own show come first.
    constexpr float kRealSecondsAfterPromotion = 2;

    if (_tutorialModel->HasTutorialCompletedForLevel(TutorialType::AMMO_UPGRADE, 0)) return;
    const auto ammo = Required(_runtimeHqModel->GetBuildingByType(BuildingType::AMMO_BUILDING));
    const BuildingStatsVo& stats = *ammo->buildingStatsVo;
    // Returns without marking the tutorial as completed, so a later run can still show it.
    if (stats.buildingLevel == 0 || !stats.shouldBeUnlocked || !stats.shouldBeVisible) return;

    const Handle<AmmoHqBuildingMono> building = ammo->gameObjectRef->Require<AmmoHqBuildingMono>();
    // Marked before the delay, so that another run within those two seconds doesn't start the hint
    // again.
    _tutorialModel->SetTutorialCompleted(TutorialType::AMMO_UPGRADE, 0);
    if (_updatedBuilding->buildingType != BuildingType::RANK_AREA) return building->ShowUpgradeHint();

    // Keeps the command alive until the timer fires; both ways out of the callback have to call
    // Release.
    Retain();
    tween::Delay(this, kRealSecondsAfterPromotion, [this, building] {
        // The end of the level drops a retained command, and puts the building back in the pool.
        if (!building || !building->IsActiveAndEnabled()) return Release();
        _cameraSignals->PanInOutToObject.Dispatch(building->Object());
        building->ShowUpgradeHint();
        Release();
    }).Unscaled();
}

void CaptureFlagTutorialCommand::Execute() {
    const LevelVo& level = _levelConfigDataModel->GetLevelCycled(_playerModel->currentLevelIndex());
    // The rank has to match exactly: a player above the required rank doesn't get this tutorial.
    if (_runtimeLevelDataModel->runtimeLevelDataVo()->allEnemyUnitsAreDead() &&
        _playerModel->playerRankIndex() == level.requiredRankToFinishLevel)
        _tutorialSignals->ShowCaptureFlagTutorial.Dispatch();
}

bool CaptureEnemyFlagHintCommand::IsHintUsed() const {
    const int levelIndex = _playerModel->currentLevelIndex();
    // The last tutorial level uses the hint in every section but its final one. Earlier levels
    // never use it, and later ones always do.
    if (levelIndex == kLastTutorialLevel) return !_runtimeLevelDataModel->runtimeLevelDataVo()->isThisLastSection();
    return levelIndex > kLastTutorialLevel;
}

void ShowCaptureEnemyFlagHintCommand::Execute() {
    if (IsHintUsed()) ScreenSignalsExt::Open(*screenSignals, ScreenKeys::kCaptureEnemyFlagHint);
}

void HideCaptureEnemyFlagHintCommand::Execute() {
    if (IsHintUsed()) ScreenSignalsExt::Clear(*screenSignals, ScreenKeys::kCaptureEnemyFlagHint);
}

void IndicateLocationCommand::Execute() {
    IndicateLocationArgs arrow = *_args;
    if (arrow.clear) return ScreenSignalsExt::Clear(*_screenSignals, ScreenKeys::kLocationIndicator);

    // An empty start becomes the player only if the caller asked for that; otherwise the screen
    // receives it empty.
    if (arrow.userPlayerIfFromIsNull && !arrow.from) arrow.from = _runtimeUnitModel->GetPlayer()->gameObjectRef;
    ScreenSignalsExt::Open(*_screenSignals, ScreenKeys::kLocationIndicator, AnyValue(std::move(arrow)));
}

void DisableBuildingInteractionCommand::Execute() {
    const auto building = Required(_runtimeHqModel->GetBuildingById(*_buildingId));
    // Inactive areas are included, so one that is activated later already has the setting.
    for (IInteractable* area : building->gameObjectRef->GetAllInChildren<IInteractable>(Inactive::Include))
        area->SetDisableInteraction(*_shouldBeDisabled);
}

}  // namespace fb
