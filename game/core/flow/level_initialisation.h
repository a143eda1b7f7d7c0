#pragma once

#include <string>

#include "framework/commands/command.h"

namespace fb {

class IGameModel;
class ILevelConfigDataModel;
class IPlayerModel;
class IRuntimeHqModel;
class IRuntimeLevelDataModel;
struct GameSignals;
struct GameplaySignals;
struct LevelSignals;
struct LevelVo;
struct ModelSignals;

/// Makes sure that the debug options' model exists before the level does.
template <class T>
class DebugOptionsModelRegisterCommand : public MVCCommand<> {
    Inject<T> Model{this};

    void Execute() override {}
};

/// Makes the level that is due the current one.
class SetCurrentLevelToLoadLevelCommand : public MVCCommand<> {
    Inject<IPlayerModel> _playerModel{this};

    void Execute() override;
    bool HasLostItsLevel() const;
    int LevelToGoOnWith() const;
};

/// Sends a request about the current level's scene, and holds its sequence until the echo.
class LevelSceneCommand : public MVCCommand<> {
    Inject<IPlayerModel> _playerModel{this};
    Inject<ILevelConfigDataModel> _levelConfigDataModel{this};

protected:
    Inject<GameSignals> _gameSignals{this};

    void Request(Signal<std::string>& request, Signal<std::string>& echo);
};

class UnloadLevelSceneCommand : public LevelSceneCommand {
    void Execute() override;
};

class LoadLevelSceneCommand : public LevelSceneCommand {
    void Execute() override;
};

/// Restores the current level from the save or builds it from its configuration, and starts it. When that fails, or the
/// save holds a value that cannot be used, the level context starts again from the previous copy of the save. Without
/// one, a failure builds the level anew, with the buildings that a won level would carry into the next, so that the
/// game can be played, and is still reported.
class InitializeLevelCommand : public MVCCommand<> {
    Inject<ILevelConfigDataModel> _levelConfigDataModel{this};
    Inject<IPlayerModel> _playerModel{this};
    Inject<LevelSignals> _levelSignals{this};
    Inject<GameplaySignals> _gameplaySignals{this};
    Inject<ModelSignals> _modelSignals{this};
    Inject<GameSignals> _gameSignals{this};
    Inject<IGameModel> _gameModel{this};
    Inject<IRuntimeLevelDataModel> _runtimeLevelDataModel{this};
    Inject<IRuntimeHqModel> _runtimeHqModel{this};

    void Execute() override;
    void RestoreFromSave(const LevelVo& level);
    void Build(const LevelVo& level);
    /// False when the save has no previous copy to go on from.
    bool GoOnFromPreviousSave();
    void TryToRecover(const LevelVo& level);
    /// Forgets the level in progress and, unless it is kept in the store, the base.
    void Abandon(bool keepsSavedBase = false);
    /// False where the store holds no base that can be carried into the level started anew.
    bool CarryOverTheSavedBase(const LevelVo& level);

    /// Also checks the section, and brings the saved crates within the level, before anything uses them.
    void ApplySectionOverride();
    void SetUpBase();
    void PopulateAndSave(const LevelVo& level);
    void Start();
    void RaiseRankToTheLevelsStart();
};

}  // namespace fb
