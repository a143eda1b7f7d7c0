/*
 * Turns scene requests into engine operations and reports on them through game signals. The load
 * and unload commands retain themselves, announce the start and hand `Follow` to the update
 * provider, which polls the operation frame by frame. The context commands sit above this: they
 * only choose a scene name and dispatch it.
 */
#include "game/core/flow/scene_loading.h"

#include <ranges>

#include "engine/core/log.h"
#include "engine/scene/scenes.h"
#include "framework/update/update_provider.h"
#include "game/core/models/resource_models.h"
#include "game/core/signals/game_signals.h"

namespace fb {

// `operation` and `verb` come by value, so that they live on in the coroutine between frames. The
// signals are only pointed to and must outlive the routine.
Routine SceneCommand::Follow(SceneOperation operation, std::string verb, Signal<std::string, float>* progress,
                             Signal<std::string>* done) {
    while (!operation.IsDone()) {
        progress->Dispatch(_sceneName, operation.Progress());
        Log::Info("Scene {} {} Progress {}", *_sceneName, verb, operation.Progress());
        co_await NextFrame{};
    }
    Log::Info("Scene {} {}ed!", *_sceneName, verb);
    done->Dispatch(_sceneName);
    // Stays last, since the lines above still read the command's own members.
    Release();
}

void LoadSceneCommand::Execute() {
    Retain();
    _gameSignals->OnSceneLoadStart.Dispatch(_sceneName);
    _updateProvider->StartRoutine(this, Follow(Scenes::LoadAdditiveAsync(_sceneName), "Load",
                                               &_gameSignals->OnSceneLoadProgress, &_gameSignals->OnSceneLoaded));
}

void UnloadSceneCommand::Execute() {
    // No routine runs here, so there is neither a `Retain` nor a start signal.
    if (!Scenes::IsLoaded(*_sceneName)) return _gameSignals->OnSceneUnloaded.Dispatch(_sceneName);
    Retain();
    _gameSignals->OnSceneUnloadStart.Dispatch(_sceneName);
    _updateProvider->StartRoutine(this, Follow(Scenes::UnloadAsync(_sceneName), "Unload",
                                               &_gameSignals->OnSceneUnloadProgress, &_gameSignals->OnSceneUnloaded));
}

void LoadInitialContextCommand::Execute() {
    _gameSignals->LoadScene.Dispatch(_sceneContextModel->GetSceneName(_sceneContextModel->GetInitialContext()));
}

void LoadNextContextCommand::Execute() {
    const std::vector<std::string> loaded = Scenes::LoadedNames();
    // The first loaded name must be the main scene: of Main, A and B, this unloads A and B.
    for (const std::string& name : loaded | std::views::drop(1)) Scenes::Unload(name);
    LoadInitialContextCommand::Execute();
}

void ContextCompletedCommand::Execute() { _gameSignals->OnContextDone.Dispatch(); }

}  // namespace fb
