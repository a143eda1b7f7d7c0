/*
 * Loads the status and the pool list, and relays status changes to the model signals until the
 * model is torn down.
 */
#include "game/core/models/game_model.h"

#include "game/core/config/load_config.h"
#include "game/core/config/resource_config.h"
#include "game/core/signals/model_signals.h"

namespace fb {

const RD_PoolHelper& GameModel::PoolHelper() {
    if (!_poolHelper) PostConstruct();
    return *_poolHelper;
}

void GameModel::PostConstruct() {
    _status = LoadConfig<RD_GameStatus>();
    _poolHelper = LoadConfig<RD_PoolHelper>();
    // Reset before connecting, so that this write is not relayed.
    _status->Reset();
    _statusConnection = _status->OnGameStatusChanged.Connect(
        this, [this](GameStatus status) { modelSignals->OnGameStatusChanged.Dispatch(status); });
}

void GameModel::Deconstruct() { _statusConnection.Disconnect(); }

}  // namespace fb
