/*
 * Turns contact with areas into pickups for the player: ground tags, dispenser stock, health and
 * magnets. Entering an area mostly just records what is in reach, and OnUpdate then moves the
 * currency or heals; the magnet alone is dealt with on entry. The dispenser and heal handlers pace
 * themselves with TakeTick on their own timestamps, while ground tags go one per update without a
 * timer. Room in the purse is asked for before a tag or a unit is taken.
 */
#include "game/economy/handlers/pickup_handlers.h"

#include <algorithm>
#include <array>

#include "game/core/models/player_model.h"
#include "game/core/records/building_vo.h"
#include "game/core/rules/currency_ext.h"
#include "game/core/signals/gameplay_signals.h"
#include "game/economy/interval.h"
#include "game/economy/stacks/stackable_currency.h"
#include "game/entities/units/base_unit_mono.h"
#include "services/hooks/panels.h"

namespace fb {
namespace {

// Null when there is no matching owner as well as when its record is no CurrencyHolderBuildingVo,
// so callers need a single check.
std::shared_ptr<CurrencyHolderBuildingVo> DispenserOf(IInteractable* area) {
    const auto* owner = AreaOwner<BaseEntityMono>(area, InteractableType::DISPENSER);
    return owner ? std::dynamic_pointer_cast<CurrencyHolderBuildingVo>(owner->GetBaseGameEntityVo()) : nullptr;
}

}  // namespace

void HandleDogTagInteractableCommand::OnInit() {
    BaseOnPlayerInteractableCommand::OnInit();
    // Cleared tags are credited to the dispenser, the waiting ones too.
    Listen(_gameplaySignals->ClearAllGroundedTags, [this] { _currenciesInteracted.clear(); });
}

void HandleDogTagInteractableCommand::OnInteractableEnter(IInteractable* area) {
    BaseOnPlayerInteractableCommand::OnInteractableEnter(area);
    auto* tag = AreaOwner<StackableCurrency>(area, InteractableType::DOG_TAG);
    // A tag that does not fit now stays out of the queue and keeps its collision. The count stops
    // one tag from being queued, and so credited, twice.
    if (!tag || !CanCollect(tag->currencyType) ||
        std::ranges::count(_currenciesInteracted, tag, &Handle<StackableCurrency>::Get) > 0)
        return;
    tag->DisableCollision();
    _currenciesInteracted.emplace_back(tag);
}

void HandleDogTagInteractableCommand::OnUpdate() {
    // The first waiting tag that fits: with a full purse, yellow ones pass the grey.
    const auto next = std::ranges::find_if(_currenciesInteracted, [this](const Handle<StackableCurrency>& waiting) {
        return CanCollect(waiting->currencyType);
    });
    if (next == _currenciesInteracted.end()) return;
    // Copied out first, because the erase invalidates the iterator and the tag is still needed
    // below.
    const Handle<StackableCurrency> tag = *next;
    _currenciesInteracted.erase(next);
    const TransformVo pose(tag->Object(), /*useGlobal=*/true);
    _playerModel->PlayerCurrency()->AddCurrency(tag->currencyType, 1, pose, CurrencySource::GROUND);
    _gameplaySignals->RemoveCurrency.Dispatch(tag);
}

// Asked on touch and again on collection, so tags queued before the player died or his purse
// filled up simply stay in the queue.
bool HandleDogTagInteractableCommand::CanCollect(CurrencyType type) const {
    return !playerUnit->IsDead() && _playerModel->PlayerCurrency()->HasRoomFor(type);
}

void HandleDispenserInteractableCommand::OnInteractableEnter(IInteractable* area) {
    BaseOnPlayerInteractableCommand::OnInteractableEnter(area);
    const auto dispenser = DispenserOf(area);
    if (dispenser && std::ranges::count(_currentBuildings, dispenser) == 0) _currentBuildings.push_back(dispenser);
}

void HandleDispenserInteractableCommand::OnInteractableExit(IInteractable* area) {
    BaseOnPlayerInteractableCommand::OnInteractableExit(area);
    // For an area that is no dispenser this looks for null, which matches nothing, since null is
    // not stored on entry.
    std::erase(_currentBuildings, DispenserOf(area));
}

void HandleDispenserInteractableCommand::OnUpdate() {
    constexpr float kSecondsPerTick = 0.075f;

    CurrencyVo& carried = *_playerModel->PlayerCurrency();
    // With no dispenser in reach the tick is not used up, so the first one entered after a pause
    // gives its units without delay.
    if (_currentBuildings.empty() || !TakeTick(_lastInteractTime, kSecondsPerTick)) return;
    // The room is judged once a tick, before anything of it comes in.
    constexpr std::array kTypes{CurrencyType::DOG_TAG_GREY, CurrencyType::DOG_TAG_YELLOW, CurrencyType::AMMO};
    std::array<bool, kTypes.size()> fits{};
    std::ranges::transform(kTypes, fits.begin(), [&](CurrencyType type) { return carried.HasRoomFor(type); });
    // One unit of each type per dispenser: two of them, both stocked with grey tags and ammo,
    // offer up to four units in one tick.
    for (const auto& dispenser : _currentBuildings) {
        CurrencyVo& stock = *dispenser->currencyVo;
        for (size_t i = 0; i < kTypes.size(); ++i)
            if (fits[i] && stock.GetCurrency(kTypes[i]) > 0)
                CurrencyExt::VisualTransaction(stock, carried, kTypes[i], 1, CurrencySource::INITIAL_DISPENSER);
    }
}

void HandleHealInteractableCommand::OnInteractableEnter(IInteractable* area) {
    BaseOnPlayerInteractableCommand::OnInteractableEnter(area);
    if (area->GetInteractableType() == InteractableType::HEAL_AREA) _isInHealZone = true;
}

void HandleHealInteractableCommand::OnInteractableExit(IInteractable* area) {
    BaseOnPlayerInteractableCommand::OnInteractableExit(area);
    if (area->GetInteractableType() == InteractableType::HEAL_AREA) _isInHealZone = false;
}

void HandleHealInteractableCommand::OnUpdate() {
    constexpr int kHealthPerTick = 50;
    // MoreThan adds 0.002 s and HasElapsed takes off 0.001 s, so the threshold is about 0.101 s.
    // At 50 updates a second, five updates (0.1 s) are not enough and the sixth heals.
    constexpr float kSecondsPerTick = MoreThan(0.1f);

    if (_isInHealZone && TakeTick(_lastHealTime, kSecondsPerTick)) playerUnit->Heal(kHealthPerTick);
}

void HandleMagnetInteractableCommand::OnInteractableEnter(IInteractable* area) {
    BaseOnPlayerInteractableCommand::OnInteractableEnter(area);
    if (auto* magnet = AreaOwner<IMagnetPickup>(area, InteractableType::MAGNET)) magnet->Remove();
}

}  // namespace fb
