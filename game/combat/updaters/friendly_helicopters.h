#pragma once

#include <memory>
#include <vector>

#include "game/core/flow/base_updater_command.h"
#include "game/core/records/combat_vos.h"

namespace fb {

class IRuntimeUnitModel;
struct GameplaySignals;
struct ModelSignals;

/// Sends each friendly helicopter at the nearest group of enemies as soon as it appears, in or out of battle.
class FriendlyHelicopterUpdaterCommand : public BaseUpdaterCommand {
    Inject<GameplaySignals> _gameplaySignals{this};
    Inject<ModelSignals> _modelSignals{this};
    Inject<IRuntimeUnitModel> _runtimeUnitModel{this};

    void OnInit() override;
    void OnUnitAdded(const std::shared_ptr<UnitVo>& unit);
    void OnEnemyClustersCalculated(const std::vector<UnitClusterVo>& clusters) { _enemyClusters = clusters; }

    void FindAlreadyPresentHelicoptersAndSetParams();
    /// The origin, which is no order, when no cluster is known.
    Vec3 FindClosestEnemyCluster(Vec3 point) const;
    std::vector<BaseUnitMono*> GetAllEnemyUnits() const;
    static void SetFriendlyChopperParams(const UnitVo& unit, Vec3 moveTo, const std::vector<BaseUnitMono*>& enemies);

    std::vector<UnitClusterVo> _enemyClusters;
};

}  // namespace fb
