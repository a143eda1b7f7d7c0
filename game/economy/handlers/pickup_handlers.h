#pragma once

#include <deque>

#include "game/core/enums/currency_enums.h"
#include "game/economy/handlers/base_on_player_interactable_command.h"

// What the player gets by coming near, without having to stop.

namespace fb {

class CurrencyHolderBuildingVo;
class IPlayerModel;
class StackableCurrency;
struct GameplaySignals;

/// Collects the ground tags that the player has touched, one a frame. Those that no longer fit wait, and follow him
/// when there is room; a full purse still takes yellow ones.
class HandleDogTagInteractableCommand : public BaseOnPlayerInteractableCommand {
    void OnInit() override;
    void OnUpdate() override;
    void OnInteractableEnter(IInteractable* area) override;

    bool CanCollect(CurrencyType type) const;

    Inject<IPlayerModel> _playerModel{this};
    Inject<GameplaySignals> _gameplaySignals{this};
    std::deque<Handle<StackableCurrency>> _currenciesInteracted;
};

/// Empties every dispenser and open crate in whose reach the player is, one unit of each currency a tick.
class HandleDispenserInteractableCommand : public BaseOnPlayerInteractableCommand {
    void OnUpdate() override;
    void OnInteractableExit(IInteractable* area) override;
    void OnInteractableEnter(IInteractable* area) override;

    Inject<IPlayerModel> _playerModel{this};
    std::vector<std::shared_ptr<CurrencyHolderBuildingVo>> _currentBuildings;
    float _lastInteractTime = 0;
};

/// Heals the player for as long as he is inside a heal zone.
class HandleHealInteractableCommand : public BaseOnPlayerInteractableCommand {
    void OnUpdate() override;
    void OnInteractableExit(IInteractable* area) override;
    void OnInteractableEnter(IInteractable* area) override;

    bool _isInHealZone = false;
    float _lastHealTime = 0;
};

/// Offers the magnet when the player reaches its pickup.
class HandleMagnetInteractableCommand : public BaseOnPlayerInteractableCommand {
    void OnInteractableEnter(IInteractable* area) override;
};

}  // namespace fb
