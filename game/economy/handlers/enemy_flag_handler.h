#pragma once

#include "game/economy/handlers/base_on_player_interactable_command.h"

namespace fb {

class FlagPole;
class ILevelConfigDataModel;
class IPlayerModel;
class IRuntimeLevelDataModel;
struct GameplaySignals;
struct TutorialSignals;

/// Captures the flag at which the player stands still once its defenders are dead, and so completes the section. The
/// level's last flag also asks for a rank.
class HandleEnemyFlagInteractableCommand : public BaseOnPlayerInteractableCommand {
    void OnInit() override;
    void OnUpdate() override;
    void OnInteractableExit(IInteractable* area) override;
    void OnInteractableEnter(IInteractable* area) override;

    bool AreAllEnemiesDead() const;
    bool LacksRank() const;
    void SkipSection();
    void Capture();
    void CelebrateLevel();
    void CompleteSection();

    Inject<GameplaySignals> _gameplaySignals{this};
    Inject<ILevelConfigDataModel> _levelConfigData{this};
    Inject<IPlayerModel> _playerModel{this};
    Inject<IRuntimeLevelDataModel> _runtimeLevelDataModel{this};
    Inject<TutorialSignals> _tutorialSignals{this};
    Handle<FlagPole> _flagPole;
    int _currentLevelRequiredRankToFinish = 0;
    /// As it was when he reached the flag.
    bool _isThisLastSection = false;
    bool _hasShownTutorial = false;
};

}  // namespace fb
