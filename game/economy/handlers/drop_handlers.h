#pragma once

#include <vector>

#include "game/economy/handlers/base_on_player_interactable_command.h"

// The areas of what falls from the sky.

namespace fb {

class DropBoxBuildingMono;
class DropPodBuildingMono;
struct GameplaySignals;

/// Opens a landed crate that the player comes close to. One visit is one try, so that a declined ad is not asked for
/// again until he comes back.
class HandleDropBoxInteractableCommand : public BaseOnPlayerInteractableCommand {
    void OnUpdate() override;
    void OnInteractableExit(IInteractable* area) override;
    void OnInteractableEnter(IInteractable* area) override;

    bool CanOpen(const DropBoxBuildingMono* box) const;

    /// Those in whose area he is, until they have been tried.
    std::vector<Handle<DropBoxBuildingMono>> _currentDropBoxes;
};

/// Calls for the pod's reward once the player has stood on its button for long enough, in all, during one visit.
class HandleDropPodInteractableCommand : public BaseOnPlayerInteractableCommand {
    void OnUpdate() override;
    void OnInteractableExit(IInteractable* area) override;
    void OnInteractableEnter(IInteractable* area) override;

    void Follow(DropPodBuildingMono* pod);

    Inject<GameplaySignals> _gameplaySignals{this};
    Handle<DropPodBuildingMono> _dropPodBuildingMono;
    float _pressTimer = 0;
};

}  // namespace fb
