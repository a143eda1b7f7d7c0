#pragma once

#include <vector>

#include "game/core/flow/base_updater_command.h"
#include "game/core/records/combat_vos.h"
#include "game/entities/units/unit_ref.h"

namespace fb {

class CombatUnit;
class FootSolider;
class IRuntimeHqModel;
class IRuntimeLevelDataModel;
class IRuntimeUnitModel;
class IUnitStackModel;
class PlayerSoldier;
class TankUnit;
struct GameplaySignals;

/// One battle. The stacked soldiers and tanks become the army, which is sent at the nearest group of enemies and then
/// at the next, until one side is dead. Survivors never rejoin a stack.
class StartCombatCommand : public BaseUpdaterCommand {
    /// Where an enemy stood when the battle began.
    struct Post {
        UnitRef<CombatUnit> enemy;
        Vec3 position;
    };

    Inject<GameplaySignals> _gameplaySignals{this};
    Inject<IRuntimeUnitModel> _runtimeUnitModel{this};
    Inject<IUnitStackModel> _unitStackModel{this};
    Inject<IRuntimeHqModel> _runtimeHqModel{this};
    Inject<IRuntimeLevelDataModel> _runtimeLevelDataModel{this};

    // The start.
    void OnInit() override;
    std::vector<UnitRef<FootSolider>> GetAllPlayerUnits() const;
    std::vector<UnitRef<TankUnit>> GetAllPlayerTanks() const;
    int FreeStretcherCount() const;
    static void MarkUnitsAsInjured(const std::vector<UnitRef<FootSolider>>& soldiers, int count);
    void AddOnDeadListeners(const std::vector<CombatUnit*>& units);
    void OnEnemyClustersCalculated(const std::vector<UnitClusterVo>& clusters);

    // The fight.
    void OnUpdate() override;
    UnitClusterVo FindClosestUnitCluster(Vec3 point) const;
    void GiveAttackOrder();
    void StopAttackOrder();
    void OnBaseUnitDead(BaseEntityMono* entity);

    // The end.
    void OnCombatComplete(bool hasPlayerWon);
    void SendEnemiesBack();

    PlayerSoldier* Player() const;
    /// The soldiers and then the tanks, wrecks included.
    std::vector<CombatUnit*> Army() const;
    /// The members of all clusters that are still on the field, dead or alive.
    std::vector<CombatUnit*> Enemies() const;
    Vec3 PlayerSoldiersAverage() const;
    bool IsClosestUnitClusterValid() const { return _closestUnitCluster.doesHaveAnyAliveSoldiers(); }

    /// As reported at the start: a cluster's centre does not follow its members.
    std::vector<UnitClusterVo> _enemyClusters;
    /// The living.
    std::vector<UnitRef<FootSolider>> _playerFootSoldiers;
    std::vector<UnitRef<TankUnit>> _playerTanks;
    int _deadPlayerUnitCount = 0;
    int _maxPlayerUnitCount = 0;
    int _deadEnemyUnitCount = 0;
    UnitClusterVo _closestUnitCluster;
    bool _readyToStart = false;
    bool _hasAttackOrderGiven = false;
    std::vector<Post> _allEnemyStartPosition;
};

}  // namespace fb
