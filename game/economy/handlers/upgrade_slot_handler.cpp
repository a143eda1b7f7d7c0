/*
 * Pays what the player carries into the building whose upgrade pad he is on, and upgrades it when
 * the whole price has been gathered there. Entering a pad stores its building, OnUpdate pays at
 * most one unit of each price line per tick, and Upgrade lets go of the building again. Payments
 * collect in the building's own currencyVo, so a later visit carries on from what it holds.
 */
#include "game/economy/handlers/upgrade_slot_handler.h"

#include "game/core/models/player_model.h"
#include "game/core/rules/currency_ext.h"
#include "game/core/signals/analytics_signals.h"
#include "game/economy/interval.h"
#include "game/economy/rules/upgrading.h"
#include "game/entities/buildings/base_hq_building_mono.h"
#include "game/entities/interaction/interactables.h"
#include "game/entities/units/base_unit_mono.h"
#include "services/hooks/panels.h"

namespace fb {
namespace {

constexpr float kSecondsPerTag = 0.05f;
constexpr float kRestAfterUpgrade = 1;
constexpr int kReportIdsPerLevel = 1000;

}  // namespace

void HandleUpgradeSlotInteractableCommand::OnInteractableEnter(IInteractable* area) {
    BaseOnPlayerInteractableCommand::OnInteractableEnter(area);
    if (area->GetInteractableType() != InteractableType::UPGRADE_AREA) return;
    _baseHqBuildingMono = AreaOwner<BaseHqBuildingMono>(area, InteractableType::UPGRADE_AREA);
    // Null if the area is of another class; PayTowards allows for that.
    _pad = dynamic_cast<UpgradeSlotInteractable*>(area);
}

void HandleUpgradeSlotInteractableCommand::OnInteractableExit(IInteractable* area) {
    if (area->GetInteractableType() != InteractableType::UPGRADE_AREA) return;
    currentInteractablePlayerIsIn = nullptr;
    // The exit may come from a pad whose building is no longer the stored one; the stored building
    // is then kept and the panel is not told.
    if (_baseHqBuildingMono != AreaOwner<BaseHqBuildingMono>(area, InteractableType::UPGRADE_AREA)) return;
    _baseHqBuildingMono = nullptr;
    EditionPanels::OnInteractableExit();
}

void HandleUpgradeSlotInteractableCommand::OnUpdate() {
    // HasElapsed only reads the time. The rest of one second therefore counts from the last
    // upgrade, not from the last payment, and holds for every building.
    if (!CanPlayerInteract() || !_baseHqBuildingMono || !HasElapsed(_lastUpgradeTime, kRestAfterUpgrade)) return;
    const auto building = _baseHqBuildingMono->GetHqBuildingVo();
    if (!building || !building->buildingStatsVo->canUpgrade()) return;
    const Price* price = building->buildingStatsVo->GetNextLevelPrices();
    if (!price || !TakeTick(_lastTransactionTime, kSecondsPerTag)) return;

    // The lines are paid side by side: 5 grey and 3 yellow tags need at least five ticks, not
    // eight. The price is checked right after paying, in the same update.
    for (const CurrencyItemVo& line : *price) PayTowards(*building, line);
    if (building->currencyVo->HasEnoughCurrency(*price)) Upgrade(building);
}

void HandleUpgradeSlotInteractableCommand::PayTowards(HqBuildingVo& building, const CurrencyItemVo& line) {
    const CurrencyType type = line.currencyType;
    if (building.currencyVo->GetCurrency(type) >= line.amount) return;

    CurrencyVo& carried = *_playerModel->PlayerCurrency();
    if (carried.GetCurrency(type) > 0) {
        CurrencyExt::VisualTransaction(carried, *building.currencyVo, type, 1, CurrencySource::UPGRADE_BUILDING);
        _analyticsSignals->OnUpgradeInteract.Dispatch(ReportOf(building));
    } else if (type != CurrencyType::AMMO && (!_pad || _pad->Offers(playerUnit->Object()->Position()))) {
        // Reached when the purse has none of a tag that is still owed. Ammo does not open the
        // panel, and without a pad the player's position is not considered.
        EditionPanels::OpenCoinRewardPanel(/*isYellow=*/type == CurrencyType::DOG_TAG_YELLOW);
    }
}

void HandleUpgradeSlotInteractableCommand::Upgrade(const std::shared_ptr<HqBuildingVo>& building) {
    // The caller's shared pointer keeps the record available after the handle is cleared.
    _baseHqBuildingMono = nullptr;
    currentInteractablePlayerIsIn = nullptr;
    commandBinder->RunCommand<UpgradeHqBuildingCommand>(building, true);
    _analyticsSignals->OnUpgrade.Dispatch(ReportOf(*building));
    _lastUpgradeTime = Time::Now();
}

InteractionArgs HandleUpgradeSlotInteractableCommand::ReportOf(const HqBuildingVo& building) const {
    // An orderInHq of 7 at level index 2 gives 7 + 1000 * 3 = 3007. Ids of different levels stay
    // apart as long as orderInHq is below 1000.
    const int id = building.orderInHq + kReportIdsPerLevel * (_playerModel->currentLevelIndex() + 1);
    return {.level_id = std::to_string(id), .game_id = building.name};
}

}  // namespace fb
