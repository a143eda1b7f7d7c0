#pragma once

#include <memory>

#include "framework/kernel/injection.h"
#include "game/core/config/game_status_data.h"

namespace fb {

struct ModelSignals;
struct RD_PoolHelper;

/// The game's run state and its list of object pools.
class IGameModel {
public:
    virtual ~IGameModel() = default;

    virtual RD_GameStatus& Status() = 0;
    virtual const RD_PoolHelper& PoolHelper() = 0;
    virtual void Clear() = 0;
};

/// Passes every write of the status on as `ModelSignals::OnGameStatusChanged`.
class GameModel : public IGameModel, public Injectable, public Owner {
public:
    RD_GameStatus& Status() override { return *_status; }
    const RD_PoolHelper& PoolHelper() override;
    void Clear() override {}

private:
    void PostConstruct() override;
    void Deconstruct() override;

    Inject<ModelSignals> modelSignals{this};
    std::shared_ptr<RD_GameStatus> _status;
    std::shared_ptr<const RD_PoolHelper> _poolHelper;
    Connection _statusConnection;
};

}  // namespace fb
