/*
 * Carries a new unit through commands that take it as payload: the first and last hand it on to
 * the stacking commands, while the middle one runs a routine that can span many frames. Soldiers
 * on their way share pendingCount, which reserves weapons for them before buildingAmmoCount goes
 * down.
 */
#include "game/economy/updaters/spawn_pipeline.h"

#include "framework/update/update_provider.h"
#include "game/core/models/game_model.h"
#include "game/core/rules/component_of.h"
#include "game/core/signals/gameplay_signals.h"
#include "game/core/signals/model_signals.h"
#include "game/economy/base_queries.h"
#include "game/economy/updaters/unit_stacking.h"
#include "game/entities/animation/upgrade_animation.h"
#include "game/entities/buildings/ammo_hq_building_mono.h"
#include "game/entities/units/foot_solider.h"

namespace fb {

void AddUnitToCorrectStackCommand::Execute() { commandBinder->RunCommand<AddUnitToStackCommand>(*_unitVo); }

void MoveUnitToAmmoBuildingCommand::Execute() {
    auto* ammo = FindHqComponent<AmmoHqBuildingMono>(*_runtimeHqModel, BuildingType::AMMO_BUILDING);
    auto* soldier = ComponentOf<FootSolider>(*_unitVo);
    if (!ammo || !soldier || ammo->Level() == 0) return;
    // With 3 weapons and 2 soldiers under way a third still sets out; with 3 under way a fourth
    // stays.
    if (ammo->ammoBuildingVo->pendingCount >= ammo->ammoBuildingVo->buildingAmmoCount) return;

    // The routine goes on using the command's members after Execute returns. The Release at the
    // end of FetchWeapon pairs with this on both outcomes.
    Retain();
    _updateProvider->StartRoutine(this, FetchWeapon(soldier, ammo));
}

Routine MoveUnitToAmmoBuildingCommand::FetchWeapon(Handle<FootSolider> soldier, Handle<AmmoHqBuildingMono> ammo) {
    constexpr float kReach = 5;

    const auto stock = ammo->ammoBuildingVo;
    const Vec3 counter = ammo->Object()->Position();
    ++stock->pendingCount;
    soldier->aiFeatures.aiFlags |= AIFlags::CAN_MOVE;
    soldier->MoveTo(counter);

    while (!IsCalledOff(soldier) && Distance(soldier->Object()->Position(), counter) >= kReach) co_await NextFrame{};

    // Ends the reservation on either outcome; a soldier who arrived then takes a real weapon from
    // the stock in Arm.
    --stock->pendingCount;
    if (!IsCalledOff(soldier)) Arm(*soldier, *ammo);
    Release();
}

// A live handle is not enough: the soldier object may by now show another unit, so its record is
// compared with the payload too.
bool MoveUnitToAmmoBuildingCommand::IsCalledOff(const FootSolider* soldier) const {
    const bool isGone = !soldier || soldier->GetUnitVo() != *_unitVo || !soldier->IsInPlay();
    return isGone || _gameModel->Status().Has(GameStatus::ON_COMBAT);
}

void MoveUnitToAmmoBuildingCommand::Arm(FootSolider& soldier, AmmoHqBuildingMono& ammo) {
    soldier.StopMoveTo(/*teleport=*/false);
    // A level that yields no weapon leaves the soldier the one he has.
    _unitVo->weaponType = WeaponOfAmmoLevel(ammo.Level()).value_or(_unitVo->weaponType);
    _modelSignals->OnUnitUpdated.Dispatch(*_unitVo);
    if (auto* flash = soldier.Object()->GetInChildren<UnitUpgradeAnimation>()) flash->Play();

    --ammo.ammoBuildingVo->buildingAmmoCount;
    ammo.UpdateAmmoVisuals();
    _gameplaySignals->OnUnitGrabbedAmmo.Dispatch(*_unitVo);
}

void MoveUnitToCorrectStackPositionCommand::Execute() {
    commandBinder->RunCommand<MoveUnitToStackPositionCommand>(*_unitVo);
}

}  // namespace fb
