#pragma once

#include <memory>

#include "framework/context/context.h"
#include "framework/context/context_root.h"

namespace fb {

struct GameSignals;

/// The first context, which lasts as long as the program: the game-wide models, the pools and scene loading.
class GameContext : public MVCContext {
public:
    void Launch() override;
    void OnApplicationPause(bool isPaused);
    void OnApplicationQuit();

private:
    void mapBindings() override;

    std::shared_ptr<GameSignals> _gameSignals;
};

/// The game context's root, in the main scene.
class GameRoot : public MVCContextRoot<GameContext> {
    void OnApplicationPause(bool isPaused) override { TypedContext().OnApplicationPause(isPaused); }
    void OnApplicationQuit() override { TypedContext().OnApplicationQuit(); }
};

}  // namespace fb
