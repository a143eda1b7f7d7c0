#pragma once

#include "game/economy/handlers/base_on_player_interactable_command.h"
#include "game/entities/buildings/ammo_hq_building_mono.h"
#include "game/entities/buildings/exchanged_hq_building_mono.h"
#include "game/entities/buildings/mount_hq_building_mono.h"
#include "game/entities/buildings/storage_hq_building_mono.h"

// The areas in which the player, standing still, trades tags with a building, one a tick.

namespace fb {

class IPlayerModel;
struct GameplaySignals;
struct MountSignals;

/// Puts grey tags into the storage box until that is full.
class HandleStorageBoxDepositInteractableCommand : public BaseOnPlayerInteractableCommand {
    void OnUpdate() override;

    Inject<IPlayerModel> _playerModel{this};
    VisitedBuilding<StorageHqBuildingMono> _storageHqBuildingMono{this, InteractableType::STORAGE_AREA_DEPOSIT};
    float _lastInteractTime = 0;
};

/// Takes grey tags out of the storage box until the player's purse is full.
class HandleStorageBoxWithdrawInteractableCommand : public BaseOnPlayerInteractableCommand {
    void OnUpdate() override;

    Inject<IPlayerModel> _playerModel{this};
    VisitedBuilding<StorageHqBuildingMono> _storageHqBuildingMono{this, InteractableType::STORAGE_AREA_WITHDRAW};
    float _lastInteractTime = 0;
};

/// Changes yellow tags into grey ones, one for one, so also with a full purse.
class HandleExchangeInteractableCommand : public BaseOnPlayerInteractableCommand {
    void OnUpdate() override;

    Inject<IPlayerModel> _playerModel{this};
    Inject<GameplaySignals> _gameplaySignals{this};
    VisitedBuilding<ExchangedHqBuildingMono> _exchangedHqBuildingMono{this, InteractableType::EXCHANGE_AREA};
    float _lastInteractTime = 0;
};

/// Feeds grey tags to the ammo building's press.
class HandleAmmoProducerInteractableCommand : public BaseOnPlayerInteractableCommand {
    void OnUpdate() override;

    Inject<IPlayerModel> _playerModel{this};
    VisitedBuilding<AmmoHqBuildingMono> _ammoHqBuildingMono{this, InteractableType::AMMO_PRODUCE_AREA};
    float _lastDrawTime = 0;
};

/// Pays grey tags towards a mount, which the mount building's updater then hands out. One visit buys one.
class HandleMountPurchaseInteractableCommand : public BaseOnPlayerInteractableCommand {
    void OnInit() override;
    void OnUpdate() override;
    void OnMountPurchased();

    Inject<IPlayerModel> _playerModel{this};
    Inject<MountSignals> _mountSignals{this};
    VisitedBuilding<MountHqBuildingMono> _mountHqBuildingMono{this, InteractableType::PURCHASE_MOUNT};
    float _lastInteractTime = 0;
};

}  // namespace fb
