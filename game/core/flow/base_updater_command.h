#pragma once

#include "framework/commands/command.h"

namespace fb {

class IGameModel;
class IUpdateProvider;
struct LevelSignals;

/// A command that runs every frame, while the game is neither blocked nor paused, until the level ends or it calls
/// `Remove`. Whatever it connects with `Listen` ends with it.
class BaseUpdaterCommand : public MVCCommand<> {
protected:
    Inject<IUpdateProvider> updateProvider{this};
    Inject<LevelSignals> levelSignals{this};
    Inject<IGameModel> gameModel{this};

    void Execute() override;
    void Init();
    /// Only the first call counts.
    void Remove();

    virtual void OnInit() {}
    virtual void OnUpdate() {}
    virtual void OnRemove() {}
    virtual void OnLevelSuccess() { Remove(); }

private:
    void Update();

    bool _isRunning = false;
};

}  // namespace fb
