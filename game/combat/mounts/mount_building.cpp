/*
 * Decides when the mount building has a mount to offer, and which kind the player owns. The
 * updater gathers the buildings once in OnInit and compares their purses with the price on every
 * update, while the other commands act on a single building. Purchase, level-up and replacement
 * all end in ProvideMount, so each of them sets the flag first and then announces the building.
 */
#include "game/combat/mounts/mount_building.h"

#include "game/core/models/player_model.h"
#include "game/core/models/runtime_hq_model.h"
#include "game/core/models/runtime_level_data_model.h"
#include "game/core/records/hq_building_vos.h"
#include "game/core/signals/model_signals.h"
#include "game/core/signals/mount_signals.h"

namespace fb {
namespace {

/// Null for any other building.
std::shared_ptr<MountBuildingVo> AsMountBuilding(const std::shared_ptr<HqBuildingVo>& building) {
    if (building->buildingType != BuildingType::MOUNT_BUILDING) return nullptr;
    return std::dynamic_pointer_cast<MountBuildingVo>(building);
}

void ProvideMount(const std::shared_ptr<MountBuildingVo>& building, ModelSignals& signals) {
    building->isMountPresent = true;
    signals.OnHqBuildingUpdated.Dispatch(building);
}

}  // namespace

void MountBuildingUpdaterCommand::OnInit() {
    for (const auto& building : _runtimeHqModel->AllHqBuildings())
        if (auto stable = AsMountBuilding(building)) _mountBuildingVo.push_back(std::move(stable));
    // Buildings are collected only here, so with none found the updater would have nothing to do
    // later and takes itself out.
    if (_mountBuildingVo.empty()) Remove();
}

void MountBuildingUpdaterCommand::OnUpdate() {
    for (const auto& building : _mountBuildingVo) {
        // While a mount is present the purse is left alone, and whatever lies in it stays for the
        // next purchase.
        if (building->isMountPresent) continue;
        CurrencyVo& purse = *building->mountPurchaseCurrencyVo;
        const int paid = purse.GetCurrency(CurrencyType::DOG_TAG_GREY);
        if (paid < building->GetClampedMountPriceForCurrentBuildingLevel()) continue;

        // The whole content of the purse is spent, not just the price: with a price of 50 and 60
        // tags paid in, all 60 go.
        purse.SpendCurrency(CurrencyType::DOG_TAG_GREY, paid, CurrencySource::NOT_SPECIFIED);
        ProvideMount(building, *_modelSignals);
        _mountSignals->OnMountPurchased.Dispatch();
    }
}

void EnableMountCommand::Execute() {
    if (const auto building = AsMountBuilding(*_hqBuildingVo)) ProvideMount(building, *_modelSignals);
}

void UpdatePlayerMountCommand::Execute() {
    if (const auto building = AsMountBuilding(*_hqBuildingVo))
        _playerModel->SetCurrentMount(building->GetClampedMountForCurrentBuildingLevel());
}

void CheckMountBuildingAvailableMountCommand::Execute() {
    constexpr int kBattlesOfGrace = 2;
    const auto building = _runtimeHqModel->GetBuildingByType<MountBuildingVo>(BuildingType::MOUNT_BUILDING);
    if (!building || building->isMountPresent) return;
    const int battles = _runtimeLevelDataModel->runtimeLevelDataVo()->combatCount;
    // For a mount killed in round 5 the sum is 7, so a replacement comes while combatCount is at
    // most 7, and none from 8 on.
    if (building->lastMountKilledCombatRound + kBattlesOfGrace >= battles) ProvideMount(building, *_modelSignals);
}

}  // namespace fb
