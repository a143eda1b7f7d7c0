#pragma once

#include "engine/time/routine.h"
#include "game/economy/handlers/base_on_player_interactable_command.h"

// The areas in which the player reaches for the nuke and the bomber.

namespace fb {

class AirportHqBuildingMono;
class AirportHqBuildingVo;
class IRuntimeHqModel;
class NukeHqBuildingMono;
class PlaneMount;
struct GameplaySignals;
struct ModelSignals;

/// Opens a ready silo's lid as the player nears its button, and fires when he steps on that.
class HandleNukeTriggerAreaInteractableCommand : public BaseOnPlayerInteractableCommand {
    void OnInit() override;
    void OnUpdate() override;
    void OnInteractableExit(IInteractable* area) override;
    void OnInteractableEnter(IInteractable* area) override;

    Inject<IRuntimeHqModel> _runtimeHqModel{this};
    Handle<NukeHqBuildingMono> _nukeHqBuildingMono;
};

/// Loads the airport's bombs into a plane that is ready, seats the player in it and takes off.
class HandleAirportPlaneInteractableCommand : public BaseOnPlayerInteractableCommand {
    void OnInteractableEnter(IInteractable* area) override;

    Routine Board(Handle<AirportHqBuildingMono> airport);
    void TakeOff(PlaneMount* plane, const std::shared_ptr<AirportHqBuildingVo>& airport);

    Inject<GameplaySignals> _gameplaySignals{this};
    Inject<ModelSignals> _modelSignals{this};
    bool _isSpawnRoutinePlaying = false;
};

}  // namespace fb
