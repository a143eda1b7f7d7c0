#pragma once

#include <vector>

#include "engine/core/math.h"
#include "framework/commands/command.h"

namespace fb {

class IPrefabModel;
class IRuntimeHqModel;
class IRuntimeUnitModel;
class NukeBomb;
class NukeHqBuildingMono;
struct GameplaySignals;
struct UnitClusterVo;

/// The centre of the largest of the three clusters nearest to the silo, the nearer of equals; without any, the origin.
Vec3 ChooseNukeTarget(std::vector<UnitClusterVo> clusters, Vec3 launchPoint);

/// Flies a missile from the silo onto the enemy. The player watches, without control, until the explosion is over.
class FireNukeCommand : public MVCCommand<NukeHqBuildingMono*> {
    ContextView _context{this};
    Inject<GameplaySignals> _gameplaySignals{this};
    Inject<IPrefabModel> _prefabModel{this};
    Handle<NukeBomb> _spawnedNuke;

    void Execute(NukeHqBuildingMono* silo) override;
    std::vector<UnitClusterVo> RequestClusters();
    void FlyTo(Vec3 target);
    void OnImpact();
    void DealDamage() const;
    void ShowExplosion(Vec3 point);
    void Finish();
};

/// The whole launch, as the silo's button starts it: closes the silo, restarts its countdown and fires.
class InstantFireNukeCommand : public MVCCommand<> {
    Inject<IRuntimeHqModel> _runtimeHqModel{this};

    void Execute() override;
};

/// Puts the player on the silo. Nothing runs it.
class TeleportPlayerToNukeCommand : public MVCCommand<> {
    Inject<IRuntimeHqModel> _runtimeHqModel{this};
    Inject<IRuntimeUnitModel> _runtimeUnitModel{this};

    void Execute() override;
};

}  // namespace fb
