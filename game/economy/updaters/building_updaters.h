#pragma once

#include <vector>

#include "game/core/flow/base_updater_command.h"
#include "game/core/records/combat_vos.h"

// The buildings that follow the state of the game by themselves.

namespace fb {

class ILevelConfigDataModel;
class IPlayerModel;
class IRuntimeHqModel;
class IRuntimeLevelDataModel;
class IUnitStackModel;
class MortarHqBuildingMono;
class ParticleSystem;
class RankAreaHqBuildingMono;
class UnitStackingHqBuildingMono;
struct GameplaySignals;
struct ProjectileSignals;

/// Makes the charge area sparkle while a full soldier stack waits.
class ChargeAreaUpdaterCommand : public BaseUpdaterCommand {
    void OnInit() override;
    void OnUpdate() override;

    Inject<IRuntimeHqModel> _runtimeHqModel{this};
    Inject<IUnitStackModel> _unitStackModel{this};
    Handle<UnitStackingHqBuildingMono> _stackingHqBuilding;
    Handle<ParticleSystem> _readyParticle;
};

/// Lets the built mortars shell the cluster that the army is attacking.
class MortarBuildingUpdaterCommand : public BaseUpdaterCommand {
    void OnInit() override;
    void OnUpdate() override;
    void Fire(MortarHqBuildingMono& mortar);

    Inject<IRuntimeHqModel> _runtimeHqModel{this};
    Inject<GameplaySignals> _gameplaySignals{this};
    Inject<ProjectileSignals> _projectileSignals{this};
    std::vector<Handle<MortarHqBuildingMono>> _mortarHqBuildings;
    /// One for each mortar.
    std::vector<float> _lastFireTimes;
    UnitClusterVo _currentTargetedCluster;
};

/// Tells the player on the rank area what is left to do: rank up, kill the rest, or take the flag.
class UpdateRankAreaHintsUpdaterCommand : public BaseUpdaterCommand {
    void OnInit() override;
    void OnUpdate() override;
    void UpdateHint();

    Inject<GameplaySignals> _gameplaySignals{this};
    Inject<IRuntimeHqModel> _runtimeHqModel{this};
    Inject<IRuntimeLevelDataModel> _runtimeLevelDataModel{this};
    Inject<ILevelConfigDataModel> _levelConfigDataModel{this};
    Inject<IPlayerModel> _playerModel{this};
    Handle<RankAreaHqBuildingMono> _rankAreaHqBuildingMono;
    int _requiredRankToFinishLevel = 0;
    /// Real time.
    float _lastCheckTime = 0;
};

}  // namespace fb
