#pragma once

#include <string>

#include "engine/time/routine.h"
#include "framework/commands/command.h"

namespace fb {

class ISceneContextModel;
class IUpdateProvider;
class SceneOperation;
struct GameSignals;

/// Loads or unloads one scene, and reports its progress and its end.
class SceneCommand : public MVCCommand<> {
protected:
    Payload<std::string> _sceneName{this};
    Inject<IUpdateProvider> _updateProvider{this};
    Inject<GameSignals> _gameSignals{this};

    /// `verb` is "Load" or "Unload", for the log.
    Routine Follow(SceneOperation operation, std::string verb, Signal<std::string, float>* progress,
                   Signal<std::string>* done);
};

/// Loads a scene beside those that are there.
class LoadSceneCommand : public SceneCommand {
    void Execute() override;
};

/// Unloads a scene. For one that is not loaded the answer comes at once.
class UnloadSceneCommand : public SceneCommand {
    void Execute() override;
};

/// Loads the scene of the first context.
class LoadInitialContextCommand : public MVCCommand<> {
    Inject<GameSignals> _gameSignals{this};
    Inject<ISceneContextModel> _sceneContextModel{this};

protected:
    void Execute() override;
};

/// Drops every scene but the main one, and starts over with a new level context.
class LoadNextContextCommand : public LoadInitialContextCommand {
    void Execute() override;
};

/// Says that the present context has done its work.
class ContextCompletedCommand : public MVCCommand<> {
    Inject<GameSignals> _gameSignals{this};

    void Execute() override;
};

}  // namespace fb
