#pragma once

#include <memory>

#include "engine/core/math.h"
#include "framework/commands/command.h"
#include "framework/functions/function.h"

namespace fb {

class BuildingVo;
class IEntityDataModel;
class ILevelConfigDataModel;
class IPlayerModel;
class IRuntimeBuildingModel;
class IRuntimeLevelDataModel;
struct LevelVo;

/// Adds one magnet pickup to the level, whatever the count. Null when the pickup has no record to copy.
class SpawnMagnetFunction : public MVCFunction<std::shared_ptr<BuildingVo>, Vec3, int> {
    Inject<IEntityDataModel> _entityDataModel{this};
    Inject<IRuntimeBuildingModel> _runtimeBuildingModel{this};

    std::shared_ptr<BuildingVo> Execute(Vec3 position, int count) override;
};

/// Places a pickup just past the start of the current section, even where one stands already.
class GenerateMagnetDataFromConfig : public MVCCommand<const LevelVo&> {
    Inject<IMVCFunctionBinder> _mvcFunctionBinder{this};
    Inject<IRuntimeLevelDataModel> _runtimeLevelDataModel{this};

    void Execute(const LevelVo& level) override;
};

/// Ends the magnet's effect and places a new pickup.
class MagnetStopCommand : public MVCCommand<> {
    Inject<IPlayerModel> _playerModel{this};
    Inject<ILevelConfigDataModel> _levelConfigDataModel{this};

    void Execute() override;
};

}  // namespace fb
