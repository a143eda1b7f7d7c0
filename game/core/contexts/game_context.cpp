#include "game/core/contexts/game_context.h"

#include "engine/platform/application.h"
#include "engine/storage/preferences.h"
#include "engine/storage/save_store.h"
#include "framework/commands/command_binder.h"
#include "framework/kernel/injection_binder.h"
#include "framework/update/scene_update_provider.h"
#include "game/core/flow/boot.h"
#include "game/core/flow/scene_loading.h"
#include "game/core/models/custom_pool_model.h"
#include "game/core/models/game_model.h"
#include "game/core/models/player_model.h"
#include "game/core/models/resource_models.h"
#include "game/core/models/saved_keys.h"
#include "game/core/signals/game_signals.h"
#include "game/core/signals/model_signals.h"
#include "services/hooks/debug_options.h"

namespace fb {

void GameContext::mapBindings() {
    MVCContext::mapBindings();
    // Models that save as they are made come before the check of the save, and the level's start settles it.
    SaveStore::HoldCommitsUntilSettled();
    // The level that the preferences keep is where a start goes on when neither copy of the save can be used.
    Preferences::HoldCommitsUntilSettled();
    SaveStore::SetFormats(SavedFormats());

    _gameSignals = injectionBinder->BindCrossContextSingletonSafely<GameSignals>();
    injectionBinder->BindCrossContextSingletonSafely<ModelSignals>();
    injectionBinder->BindCrossContextSingletonSafely<IGameModel, GameModel>();
    const auto playerModel = injectionBinder->BindCrossContextSingletonSafely<IPlayerModel, PlayerModel>();
    injectionBinder->BindCrossContextSingletonSafely<ISceneContextModel, DefaultSceneContextModel>();
    injectionBinder->BindCrossContextSingletonSafely<IObjectPoolModel, CustomPoolModel>();
    // The context's own provider is bound already and stays its own: the scene loads run on it.
    injectionBinder->BindCrossContextSingletonSafely<IUpdateProvider, UpdateProvider>();
    injectionBinder->BindCrossContextSingletonSafely<ISoundModel, SoundModel>();

    commandBinder->Bind(_gameSignals->LoadScene).To<LoadSceneCommand>();
    commandBinder->Bind(_gameSignals->UnloadScene).To<UnloadSceneCommand>();
    commandBinder->Bind(_gameSignals->OnContextDone).To<LoadNextContextCommand>().InSequence();
    commandBinder->Bind(_gameSignals->StartGame).To<InitPoolCommand, LoadInitialContextCommand>();

    DebugOptions::playerModel = playerModel;
}

// The engine has one pointer, and paces frames by this rate: a phone needs no further set-up.
void GameContext::Launch() {
    constexpr int kFramesPerSecond = 60;
    Application::Get().targetFrameRate = kFramesPerSecond;
    _gameSignals->StartGame.Dispatch();
}

void GameContext::OnApplicationPause(bool isPaused) {
    if (isPaused) _gameSignals->OnApplicationPause.Dispatch(true);
}

void GameContext::OnApplicationQuit() { _gameSignals->OnApplicationExit.Dispatch(); }

}  // namespace fb
