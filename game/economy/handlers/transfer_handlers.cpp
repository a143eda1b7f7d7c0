/*
 * Moves tags one at a time between the player's purse and the building on whose area he stands:
 * storage in both directions, the exchange, the ammo press and the payment for a mount. An update
 * does nothing unless the player can interact and a building is being visited. Limits are then
 * checked and a tick is taken from the handler's own timestamp. No transfer is planned ahead, so
 * leaving the area just ends the flow.
 */
#include "game/economy/handlers/transfer_handlers.h"

#include "game/core/models/player_model.h"
#include "game/core/records/hq_building_vos.h"
#include "game/core/rules/currency_ext.h"
#include "game/core/signals/gameplay_signals.h"
#include "game/core/signals/mount_signals.h"
#include "game/economy/interval.h"

namespace fb {
namespace {

// Ticks can only fall on updates: at 60 a second this means every fifth one (0.083 s), and the
// mount's 0.1 s means every sixth.
constexpr float kSecondsPerTag = 0.075f;
constexpr float kSecondsPerMountTag = 0.1f;
constexpr CurrencyType kGrey = CurrencyType::DOG_TAG_GREY;

/// Moves one grey tag, if there is one and the interval has elapsed.
void PassGreyTag(CurrencyVo& from, CurrencyVo& to, CurrencySource reason, float& lastTime, float interval) {
    // The stock is tested first, so an empty source does not use up the interval.
    if (from.GetCurrency(kGrey) > 0 && TakeTick(lastTime, interval))
        CurrencyExt::VisualTransaction(from, to, kGrey, 1, reason);
}

TransformVo WorldPoseOf(const SceneObject* object) { return {object, /*useGlobal=*/true}; }

}  // namespace

void HandleStorageBoxDepositInteractableCommand::OnUpdate() {
    if (!CanPlayerInteract() || !_storageHqBuildingMono || _storageHqBuildingMono->IsCapacityFull()) return;
    PassGreyTag(*_playerModel->PlayerCurrency(), *_storageHqBuildingMono->storageHqBuildingVo->currencyVo,
                CurrencySource::STORAGE_BOX, _lastInteractTime, kSecondsPerTag);
}

void HandleStorageBoxWithdrawInteractableCommand::OnUpdate() {
    CurrencyVo& carried = *_playerModel->PlayerCurrency();
    // The purse is the receiving side here, so its capacity sets the limit, as the box's does for
    // a deposit.
    if (!CanPlayerInteract() || !_storageHqBuildingMono || carried.IsCapacityFull()) return;
    PassGreyTag(*_storageHqBuildingMono->storageHqBuildingVo->currencyVo, carried, CurrencySource::STORAGE_BOX,
                _lastInteractTime, kSecondsPerTag);
}

void HandleExchangeInteractableCommand::OnUpdate() {
    // The tick is taken before the purse is looked at, so a yellow tag that arrives just after an
    // empty tick waits for the next one.
    if (!CanPlayerInteract() || !_exchangedHqBuildingMono || !TakeTick(_lastInteractTime, kSecondsPerTag)) return;
    CurrencyVo& carried = *_playerModel->PlayerCurrency();
    if (carried.GetCurrency(CurrencyType::DOG_TAG_YELLOW) < 1) return;
    CurrencyExt::ExchangeTransaction(carried, WorldPoseOf(_exchangedHqBuildingMono->greyPoint),
                                     WorldPoseOf(_exchangedHqBuildingMono->yellowPoint), *_gameplaySignals);
}

// Like every other pad, the press follows its own building alone: another area that he enters and leaves while he
// stands on it, a tag on the ground or a crate's, stops nothing.
void HandleAmmoProducerInteractableCommand::OnUpdate() {
    if (!CanPlayerInteract() || !_ammoHqBuildingMono) return;
    if (!TakeTick(_lastDrawTime, kSecondsPerTag)) return;
    CurrencyVo& carried = *_playerModel->PlayerCurrency();
    if (!_ammoHqBuildingMono->TempHasCapacity() || carried.GetCurrency(kGrey) < 1) return;

    // Read before SpendCurrency, while the purse still counts the tag that is about to leave.
    // Adding to the press and spending from the purse are two halves of one transfer and have to
    // stay paired.
    const SceneObject* nextTag = carried.baseCurrencyStackerRef->GetNextCurrencySource(kGrey);
    _ammoHqBuildingMono->TempAddGreyTag(WorldPoseOf(nextTag), /*isInstant=*/false);
    carried.SpendCurrency(kGrey, 1, CurrencySource::AMMO_PRODUCER);
}

void HandleMountPurchaseInteractableCommand::OnInit() {
    BaseOnPlayerInteractableCommand::OnInit();
    Listen(_mountSignals->OnMountPurchased, &HandleMountPurchaseInteractableCommand::OnMountPurchased);
}

// With the building forgotten, OnUpdate stops at its first check, so no tags flow towards another
// mount while the player remains on the area.
void HandleMountPurchaseInteractableCommand::OnMountPurchased() { _mountHqBuildingMono.Forget(); }

void HandleMountPurchaseInteractableCommand::OnUpdate() {
    if (!CanPlayerInteract() || !_mountHqBuildingMono) return;
    const MountBuildingVo& building = *_mountHqBuildingMono->mountBuildingVo;
    CurrencyVo& paid = *building.mountPurchaseCurrencyVo;
    // Compared before each tag: with a price of 10, a count of 9 lets one more through and 10 lets
    // none.
    if (building.isMountPresent || paid.GetCurrency(kGrey) >= building.GetClampedMountPriceForCurrentBuildingLevel())
        return;
    PassGreyTag(*_playerModel->PlayerCurrency(), paid, CurrencySource::MOUNT_PURCHASE, _lastInteractTime,
                kSecondsPerMountTag);
}

}  // namespace fb
