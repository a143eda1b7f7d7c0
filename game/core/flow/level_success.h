#pragma once

#include "engine/core/event.h"
#include "engine/time/routine.h"
#include "framework/commands/command.h"

// The steps that take a won level down, in the order in which they run.

namespace fb {

class IEntityDataModel;
class IGameModel;
class IHqPriceConfigModel;
class IObjectPoolModel;
class IPlayerModel;
class IRuntimeBuildingModel;
class IRuntimeHqModel;
class IRuntimeLevelDataModel;
class IRuntimeUnitModel;
class IUnitStackModel;
class IUpdateProvider;
struct GameSignals;
struct LevelSignals;
struct ScreenSignals;

/// A step after which its sequence lets one frame pass.
class OneFrameCommand : public MVCCommand<> {
protected:
    void ReleaseNextFrame();

private:
    Inject<IUpdateProvider> _updateProvider{this};

    Routine WaitAndRelease();
};

/// Stops the level's manager views and takes every screen down.
class DisableAllManagersCommand : public OneFrameCommand {
    ContextView _context{this};
    Inject<ScreenSignals> _screenSignals{this};

    void Execute() override;
};

/// Clears every screen layer but the topmost, the fade's.
class ClearUICommand : public MVCCommand<> {
    Inject<ScreenSignals> _screenSignals{this};

    void Execute() override;
};

/// Forgets the level's progress, units and carried tags, and takes every pooled object back.
class ClearRunTimeDataModelsCommand : public MVCCommand<> {
public:
    /// Raised last.
    static inline Event<> OnClearRunTimeDataExecute;

private:
    Inject<IRuntimeUnitModel> _runtimeUnitModel{this};
    Inject<IObjectPoolModel> _poolModel{this};
    Inject<IUnitStackModel> _unitStackModel{this};
    Inject<IPlayerModel> _playerModel{this};
    Inject<IRuntimeBuildingModel> _runtimeBuildingModel{this};
    Inject<IRuntimeLevelDataModel> _runtimeLevelDataModel{this};

    void Execute() override;
};

/// Puts back as configured the buildings that have to be built anew on every level.
class ResetHqBuildingsCommand : public MVCCommand<> {
    Inject<IRuntimeHqModel> _runtimeHqModel{this};
    Inject<IEntityDataModel> _entityDataModel{this};
    Inject<IHqPriceConfigModel> _hqPriceConfigModel{this};

    void Execute() override;
};

/// Resets what does not carry over of the buildings that do.
class ResetHqBuildingsCustomOverrideCommand : public MVCCommand<> {
    Inject<IRuntimeHqModel> _runtimeHqModel{this};

    void Execute() override;
};

/// Advances to the next level. Its own context is gone when it returns.
class LevelSuccessCommand : public MVCCommand<> {
    Inject<IPlayerModel> _playerModel{this};
    Inject<GameSignals> _gameSignals{this};

    void Execute() override;
};

/// Takes every pooled object back.
class ClearPoolCommand : public OneFrameCommand {
    Inject<IObjectPoolModel> _objectPoolModel{this};

    void Execute() override;
};

/// Ends the level as if it were won, with the chosen level next and the rank with which that one starts.
class DebugSwitchLevelCommand : public MVCCommand<> {
    Payload<int> _levelIndex{this};
    Inject<IPlayerModel> _playerModel{this};
    Inject<LevelSignals> _levelSignals{this};
    Inject<IGameModel> _gameModel{this};

    void Execute() override;
};

}  // namespace fb
