#pragma once

#include "game/economy/handlers/base_on_player_interactable_command.h"

// The areas from which the player commands his soldiers.

namespace fb {

class IRuntimeHqModel;
class IRuntimeLevelDataModel;
class IUnitStackModel;
class MedicTentHqBuildingMono;
class UnitStackingHqBuildingMono;
class UnitVo;
struct GameplaySignals;
struct ScreenSignals;

/// Shows the charge button while the player stands still in the charge area, with an army and an enemy to send it at.
class HandleChargeAreaInteractableCommand : public BaseOnPlayerInteractableCommand {
    void OnInit() override;
    void OnUpdate() override;
    void OnInteractableExit(IInteractable* area) override;
    void OnInteractableEnter(IInteractable* area) override;
    void OnCombatStarted();
    bool IsInChargeArea() const;

    Inject<ScreenSignals> _screenSignals{this};
    Inject<GameplaySignals> _gameplaySignals{this};
    Inject<IRuntimeLevelDataModel> _runtimeLevelDataModel{this};
    bool _isButtonVisible = false;
    bool _isInCombat = false;
    /// After a combat only a newly spawned unit counts.
    bool _hasOneUnit = false;
    /// The charge area that he stands in, whatever he entered after it.
    Handle<IInteractable> _chargeArea;
};

/// Sends the medic tent's wounded back to the soldier stack, healed, as far as that has room.
class HandleMedicTentGetSoldiersInteractableCommand : public BaseOnPlayerInteractableCommand {
    void OnUpdate() override;
    void OnInteractableExit(IInteractable* area) override;
    void OnInteractableEnter(IInteractable* area) override;

    void Discharge(const std::shared_ptr<UnitVo>& unit);

    Inject<IRuntimeHqModel> _runtimeHqModel{this};
    Inject<IUnitStackModel> _unitStackModel{this};
    /// Set while the player is present.
    Handle<MedicTentHqBuildingMono> _medicTentHqBuildingMono;
    Handle<UnitStackingHqBuildingMono> _soliderStackHqBuilding;
};

}  // namespace fb
