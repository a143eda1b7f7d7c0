/*
 * Plays the base's move as a timed sequence. `Execute` takes the first building as the anchor,
 * prepares the trucks and starts the routine, which shrinks the buildings, sends the trucks off,
 * moves the objects unseen, cuts to the new site and grows everything again. The order matters
 * because `_anchor` is itself one of the moved buildings: its position means the old site before
 * `MoveBase` and the new one after it. With or without the film, the command ends through
 * `Finish`.
 */
#include "game/core/flow/hq_transfer.h"

#include "engine/time/tween.h"
#include "framework/update/update_provider.h"
#include "game/combat/orders/set_enemy_idle_state_command.h"
#include "game/combat/updaters/life_savers.h"
#include "game/core/flow/level_building.h"
#include "game/core/flow/unit_placement.h"
#include "game/core/models/config_models.h"
#include "game/core/models/game_model.h"
#include "game/core/models/player_model.h"
#include "game/core/models/resource_models.h"
#include "game/core/models/runtime_building_model.h"
#include "game/core/models/runtime_hq_model.h"
#include "game/core/models/runtime_level_data_model.h"
#include "game/core/signals/camera_signals.h"
#include "game/core/signals/gameplay_signals.h"
#include "game/entities/vehicles/cargo_truck.h"
#include "services/hooks/panels.h"

namespace fb {
namespace {

constexpr int kTruckCount = 4;
constexpr float kTruckSpacing = 5;
constexpr float kDriveDistance = 30;
constexpr float kDriveSpeed = 15;
constexpr float kSecondsToFade = 0.15f;
constexpr float kSecondsToPop = 0.25f;

}  // namespace

void MoveHqAnimationCommand::Execute() {
    Retain();
    _gameplaySignals->OnHqTransferAnimStarted.Dispatch();
    const CargoTruck* truck = _prefabModel->FindPrefabOfType<CargoTruck>();
    const auto& buildings = _runtimeHqModel->AllHqBuildings();
    // Without a truck prefab or a building to steer by there is no film: the base moves at once,
    // and the same ending runs.
    if (!truck || buildings.empty()) {
        MoveBase();
        return Finish();
    }
    _anchor = buildings.front()->gameObjectRef;
    // The copies stay inactive until `PackUp` has placed them.
    for (int i = 0; i < kTruckCount; ++i) _trucks.emplace_back(truck->Object()->InstantiateInactive(_context));
    _updateProvider->StartRoutine(this, BaseCargoAnimationGoBrrr());
}

Routine MoveHqAnimationCommand::BaseCargoAnimationGoBrrr() {
    _cameraSignals->PanToObject.Dispatch(_anchor);
    co_await Seconds{1};
    co_await PackUp();

    // This must precede `MoveBase`, since the direction is measured from the anchor's old
    // position.
    DriveOut();
    _cameraSignals->PanToObject.Dispatch(nullptr);
    MoveBase();
    // With 0 seconds the scale is set outright, so no building shows when the camera reaches the
    // new site.
    ScaleDownAllBuildings(0);
    co_await Seconds{1.5f};

    _cameraSignals->FadeIn.Dispatch(kSecondsToFade);
    co_await Seconds{kSecondsToFade};
    _cameraSignals->CutToObject.Dispatch(_anchor);
    _cameraSignals->FadeOut.Dispatch(kSecondsToFade);
    DriveIn();
    // Driving in takes 30 / 15 = 2 seconds, which leaves the trucks standing for about one.
    co_await Seconds{3};

    co_await Unpack();
    _cameraSignals->SwitchToPlayerCamera.Dispatch();
    co_await NextFrame{};
    Finish();
}

Routine MoveHqAnimationCommand::PackUp() {
    ScaleDownAllBuildings(0.5f);
    // The trucks begin to pop up halfway through the buildings' half-second shrinking.
    co_await Seconds{0.25f};
    for (int i = 0; i < kTruckCount; ++i) {
        _trucks[i]->SetPosition(_anchor->Position() + kRight * (i * kTruckSpacing));
        // Zero scale comes before activation, or the truck would flash up at full size before its
        // tween.
        _trucks[i]->SetLocalScale(kZero);
        _trucks[i]->SetActive(true);
        tween::Scale(this, _trucks[i], kOne, kSecondsToPop);
    }
    co_await Seconds{1};
}

void MoveHqAnimationCommand::DriveOut() {
    constexpr float kSecondsToTurn = 1.5f;
    // The height difference is dropped, so that the trucks turn on the level and do not tilt
    // towards a higher or lower section.
    _direction = Normalized(WithY(GetNextHqLocationPosition() - _anchor->Position(), 0));
    for (SceneObject* truck : _trucks) {
        tween::MoveZ(this, truck, kDriveDistance, kDriveSpeed).Relative().SpeedBased().Eased(Ease::InCubic);
        tween::Rotate(this, truck, LookRotation(_direction), kSecondsToTurn);
    }
}

void MoveHqAnimationCommand::MoveBase() {
    commandBinder->RunCommand<ApplyHqBuildingSectionPositionsCommand>();
    commandBinder->RunCommand<TeleportStackedUnitsToCorrectPositionsCommand>();
    commandBinder->RunCommand<TeleportWoundedSoldiersToCorrectPositionCommand>();
    commandBinder->RunCommand<SetPlayerPositionOnHqCommand>();
}

void MoveHqAnimationCommand::DriveIn() {
    // A quarter turn from the driving direction lines the trucks up side by side, with stops 0, 5,
    // 10 and 15 units from the anchor, which already stands at the new site.
    const Vec3 side = AngleAxis(90, kUp) * _direction;
    for (int i = 0; i < kTruckCount; ++i) {
        const Vec3 stop = _anchor->Position() + side * (i * kTruckSpacing);
        // The drive out lasts 2 seconds, but only 1.5 + 0.15 have passed, so its tween would still
        // be pulling at the truck's position.
        tween::Kill(_trucks[i]);
        _trucks[i]->SetPosition(stop - _direction * kDriveDistance);
        tween::Move(this, _trucks[i], stop, kDriveSpeed).SpeedBased().Eased(Ease::Linear);
    }
}

Routine MoveHqAnimationCommand::Unpack() {
    for (SceneObject* truck : _trucks) truck->Destroy();
    co_await Seconds{0.25f};
    ScaleUpAllBuildings(kSecondsToPop);
    co_await Seconds{1};
}

// Setting idle replaces the blocked status before the enemies get their order and listeners hear
// of the end. `Release` comes last because the lines before it still use the command's members.
void MoveHqAnimationCommand::Finish() {
    _gameModel->Status().SetValue(GameStatus::ON_IDLE);
    commandBinder->RunCommand<SetEnemyIdleStateCommand>();
    _gameplaySignals->OnHqTransferAnimEnded.Dispatch();
    Release();
}

Vec3 MoveHqAnimationCommand::GetNextHqLocationPosition() const {
    const LevelVo& level = _levelConfigDataModel->GetLevelCycled(_playerModel->currentLevelIndex());
    // The section index must already be the new one when the film starts. `at` throws if the level
    // has no such section.
    return level.sectionStartPositions.at(_runtimeLevelDataModel->runtimeLevelDataVo()->currentSectionIndex);
}

// The tweens are the level's, so that they end with it: the next level gets the same pooled buildings.
void MoveHqAnimationCommand::ScaleAllBuildings(bool isShown, float seconds) {
    const auto scale = [&](SceneObject& building) {
        if (seconds > 0)
            tween::Scale(_context, &building, isShown ? kOne : kZero, seconds);
        else
            building.SetLocalScale(isShown ? kOne : kZero);
        // The magnet's effect is switched at once, even when the scale is tweened.
        if (const auto* magnet = building.Get<IMagnetPickup>()) magnet->Effect()->SetActive(isShown);
    };
    for (const auto& building : _runtimeHqModel->AllHqBuildings()) scale(*building->gameObjectRef);
    for (const auto& building : _runtimeBuildingModel->AllBuildings()) scale(*building->gameObjectRef);
}

}  // namespace fb
