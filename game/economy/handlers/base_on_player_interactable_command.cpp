/*
 * Tracks the area that the player is in and passes each entry and exit on. The player's two events
 * are connected to virtual methods, so a handler's override runs first and reaches this tracking
 * by calling the base. The current area is updated before the watches are told, so they already
 * see the new state.
 */
#include "game/economy/handlers/base_on_player_interactable_command.h"

#include "game/core/models/runtime_unit_model.h"
#include "game/core/rules/component_of.h"
#include "game/entities/units/base_unit_mono.h"

namespace fb {

void BaseOnPlayerInteractableCommand::OnInit() {
    playerUnit = ComponentOf<BaseUnitMono>(unitModel->GetPlayer());
    if (!playerUnit) return;
    Listen(playerUnit->OnInteractableEnter, &BaseOnPlayerInteractableCommand::OnInteractableEnter);
    Listen(playerUnit->OnInteractableExit, &BaseOnPlayerInteractableCommand::OnInteractableExit);
}

void BaseOnPlayerInteractableCommand::OnInteractableEnter(IInteractable* area) {
    currentInteractablePlayerIsIn = area;
    for (AreaWatch* watch : _watches) watch->OnEnter(area);
}

void BaseOnPlayerInteractableCommand::OnInteractableExit(IInteractable* area) {
    // Areas can overlap: after entering A and then B, leaving A must keep B as the current one.
    if (currentInteractablePlayerIsIn == area) currentInteractablePlayerIsIn = nullptr;
    for (AreaWatch* watch : _watches) watch->OnExit(area);
}

// False without a player unit, so handlers need no test of their own.
bool BaseOnPlayerInteractableCommand::CanPlayerInteract() const { return playerUnit && playerUnit->CanInteract(); }

bool BaseOnPlayerInteractableCommand::IsPlayerIn(InteractableType type) const {
    return currentInteractablePlayerIsIn && currentInteractablePlayerIsIn->GetInteractableType() == type;
}

}  // namespace fb
