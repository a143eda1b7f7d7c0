#pragma once

#include "engine/core/math.h"
#include "framework/commands/command.h"
#include "game/core/flow/base_updater_command.h"

// The commands that keep the player and his side where, and as, the base expects them.

namespace fb {

class ILevelConfigDataModel;
class IPlayerModel;
class IRuntimeHqModel;
class IRuntimeLevelDataModel;
class IRuntimeUnitModel;
class IUnitStackModel;
class UnitVo;
struct GameplaySignals;
struct ModelSignals;

/// No rank at all: the next sync with the rank area sees a change, whatever its level.
inline constexpr int kUnknownRank = -1;

/// The ground just behind the rank area.
Vec3 PlayerHome(const IRuntimeHqModel& base);
/// The rank that the level before asked for.
int StartingRank(const ILevelConfigDataModel& levels, int levelIndex);

/// Puts the player at home.
class SetPlayerPositionOnHqCommand : public MVCCommand<> {
    Inject<IRuntimeUnitModel> _runtimeUnitModel{this};
    Inject<IRuntimeHqModel> _runtimeHqModel{this};

    void Execute() override;
};

/// Puts the stretcher crews at their tent, and the stacked units on their stand points.
class TeleportStackedUnitsToCorrectPositionsCommand : public MVCCommand<> {
    Inject<IUnitStackModel> _unitStackModel{this};
    Inject<IRuntimeHqModel> _runtimeHqModel{this};
    Inject<IRuntimeUnitModel> _runtimeUnitModel{this};

    void Execute() override;
    void PlaceMedics();
};

/// Removes every unit but the player and the stretcher crews.
class ClearAllUnitsCommand : public MVCCommand<> {
    Inject<IRuntimeUnitModel> _runtimeUnitModel{this};
    Inject<IRuntimeHqModel> _runtimeHqModel{this};

    void Execute() override;
};

/// Gives the player the rank with which the current level starts.
class ValidatePlayerLevelCommand : public MVCCommand<> {
    Inject<ILevelConfigDataModel> _levelConfigDataModel{this};
    Inject<IRuntimeHqModel> _runtimeHqModel{this};
    Inject<IPlayerModel> _playerModel{this};
    Inject<GameplaySignals> _gameplaySignals{this};
    Inject<ModelSignals> _modelSignals{this};

    void Execute() override;
};

/// Reports a section whose last enemy dies outside a combat. It starts after the updater that counts the dead.
class EnemyDeadNonCombatLogger : public BaseUpdaterCommand {
    Inject<GameplaySignals> _gameplaySignals{this};
    Inject<IRuntimeLevelDataModel> _runtimeLevelData{this};

    void OnInit() override;
    void OnUnitDied(const std::shared_ptr<UnitVo>& unit);
};

}  // namespace fb
