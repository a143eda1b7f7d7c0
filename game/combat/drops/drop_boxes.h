#pragma once

#include <memory>
#include <vector>

#include "engine/core/math.h"
#include "framework/functions/function.h"
#include "game/core/flow/base_updater_command.h"

namespace fb {

class BaseUnitMono;
class BuildingVo;
class CurrencyHolderBuildingVo;
class IEntityDataModel;
class IRuntimeBuildingModel;
class IRuntimeLevelDataModel;
class IRuntimeUnitModel;
struct GameplaySignals;

/// Where a crate of one of the level's placements lands: this far ahead of the player, along +z, when he comes within
/// the placement's radius.
struct PlacementDrop {
    static constexpr float kNearest = 1;
    static constexpr float kFarthest = 3;
};

/// Drops a crate when the player reaches one of the level's placements, or when asked to, and removes the empty ones.
/// Only the first crate of the game at a placement is free; the others open after an ad.
class DropBoxUpdaterCommand : public BaseUpdaterCommand {
    Inject<IMVCFunctionBinder> _mvcFunctionBinder{this};
    Inject<GameplaySignals> _gameplaySignals{this};
    Inject<IRuntimeUnitModel> _runtimeUnitModel{this};
    Inject<IRuntimeBuildingModel> _runtimeBuildingModel{this};
    Inject<IRuntimeLevelDataModel> _runtimeLevelData{this};
    std::vector<std::shared_ptr<CurrencyHolderBuildingVo>> _dropBoxVos;
    Handle<BaseUnitMono> _playerSoldier;

    void OnInit() override;
    void OnUpdate() override;

    void UseReachedPlacement();
    void DropNearPlayer(int count);
    void Drop(Vec3 position, int count, bool needsAd);
    void RemoveEmptyBoxes();
};

/// Adds a crate of that many grey tags to the level, not yet falling. Null when the entity data has no crate.
class SpawnDropBoxFunction : public MVCFunction<std::shared_ptr<BuildingVo>, Vec3, int> {
    Inject<IEntityDataModel> _entityDataModel{this};
    Inject<IRuntimeBuildingModel> _runtimeBuildingModel{this};

    std::shared_ptr<BuildingVo> Execute(Vec3 position, int count) override;
};

/// Takes a crate out of the level. Nothing runs it.
class RemoveDropBoxFunction : public MVCFunction<bool, std::shared_ptr<BuildingVo>> {
    Inject<IRuntimeBuildingModel> _runtimeBuildingModel{this};

    bool Execute(std::shared_ptr<BuildingVo> building) override;
};

/// The same for a magnet.
class MagnetRemoveFunction : public RemoveDropBoxFunction {};

}  // namespace fb
