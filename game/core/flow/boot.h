#pragma once

#include "engine/scene/component.h"
#include "framework/commands/command.h"

namespace fb {

class IGameModel;
class IObjectPoolModel;

/// Replaces the boot scene by the game's.
class LoadMainScene : public Component {
    void OnStart() override;
};

/// Swaps a loading scene's cover for its content.
class LoadingScene_ : public Component {
public:
    void ListFields(Fields& fields) override;

    Handle<SceneObject> game;
    Handle<SceneObject> cover;

private:
    void OnStart() override;
};

/// Fills every configured object pool.
class InitPoolCommand : public MVCCommand<> {
    Inject<IObjectPoolModel> PoolModel{this};
    Inject<IGameModel> GameModel{this};

    void Execute() override;
};

}  // namespace fb
