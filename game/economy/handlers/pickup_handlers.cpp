#include "game/economy/handlers/pickup_handlers.h"

#include <algorithm>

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
    if (!tag || !CanCollect() || std::ranges::count(_currenciesInteracted, tag, &Handle<StackableCurrency>::Get) > 0)
        return;
    tag->DisableCollision();
    _currenciesInteracted.emplace_back(tag);
}

void HandleDogTagInteractableCommand::OnUpdate() {
    if (_currenciesInteracted.empty() || !CanCollect()) return;
    const Handle<StackableCurrency> tag = _currenciesInteracted.front();
    _currenciesInteracted.pop_front();
    const TransformVo pose(tag->Object(), /*useGlobal=*/true);
    _playerModel->PlayerCurrency()->AddCurrency(tag->currencyType, 1, pose, CurrencySource::GROUND);
    _gameplaySignals->RemoveCurrency.Dispatch(tag);
}

bool HandleDogTagInteractableCommand::CanCollect() const {
    return !playerUnit->IsDead() && !_playerModel->PlayerCurrency()->IsCapacityFull();
}

void HandleDispenserInteractableCommand::OnInteractableEnter(IInteractable* area) {
    BaseOnPlayerInteractableCommand::OnInteractableEnter(area);
    const auto dispenser = DispenserOf(area);
    if (dispenser && std::ranges::count(_currentBuildings, dispenser) == 0) _currentBuildings.push_back(dispenser);
}

void HandleDispenserInteractableCommand::OnInteractableExit(IInteractable* area) {
    BaseOnPlayerInteractableCommand::OnInteractableExit(area);
    std::erase(_currentBuildings, DispenserOf(area));
}

void HandleDispenserInteractableCommand::OnUpdate() {
    constexpr float kSecondsPerTick = 0.075f;

    CurrencyVo& carried = *_playerModel->PlayerCurrency();
    if (_currentBuildings.empty() || carried.IsCapacityFull() || !TakeTick(_lastInteractTime, kSecondsPerTick)) return;
    for (const auto& dispenser : _currentBuildings) {
        CurrencyVo& stock = *dispenser->currencyVo;
        for (const auto type : {CurrencyType::DOG_TAG_GREY, CurrencyType::DOG_TAG_YELLOW, CurrencyType::AMMO})
            if (stock.GetCurrency(type) > 0)
                CurrencyExt::VisualTransaction(stock, carried, type, 1, CurrencySource::INITIAL_DISPENSER);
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
    constexpr float kSecondsPerTick = MoreThan(0.1f);

    if (_isInHealZone && TakeTick(_lastHealTime, kSecondsPerTick)) playerUnit->Heal(kHealthPerTick);
}

void HandleMagnetInteractableCommand::OnInteractableEnter(IInteractable* area) {
    BaseOnPlayerInteractableCommand::OnInteractableEnter(area);
    if (auto* magnet = AreaOwner<IMagnetPickup>(area, InteractableType::MAGNET)) magnet->Remove();
}

}  // namespace fb
