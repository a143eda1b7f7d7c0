#pragma once

#include <memory>
#include <vector>

#include "framework/views/mediator.h"
#include "framework/views/view.h"
#include "game/core/records/combat_vos.h"

namespace fb {

class IRuntimeUnitModel;
class UnitCluster;
struct GameplaySignals;
struct LevelSignals;

/// Keeps the groups of the section's enemies up to date, and reports them on request.
class EnemyClusterManagerView : public MVCView {
public:
    /// The list is empty when there is no group.
    Event<const std::vector<UnitClusterVo>&> OnUnitClusterCalculated;
    Handle<UnitCluster> unitCluster;

    /// Starts afresh with the enemies among these. One who appears later is in no group.
    void OnUnitsLoaded(const std::vector<std::shared_ptr<UnitVo>>& units);
    /// Only the outline shows the result, so the work waits for the late update: a blast may kill hundreds at once.
    void CalculateUnitCluster() { _isStale = true; }
    /// Reports inside the call.
    void RequestCalculateUnitClusters();

    void ListFields(Fields& fields) override;

private:
    void OnLateUpdate() override;
    void Recalculate();

    bool _isStale = false;
};

/// Feeds the view each section's units, and carries the requests for clusters and their answers.
class EnemyClusterManagerMediator : public Mediator<EnemyClusterManagerView> {
    Inject<LevelSignals> _levelSignals{this};
    Inject<IRuntimeUnitModel> _runtimeUnitModel{this};
    Inject<GameplaySignals> _gameplaySignals{this};

    void OnRegister() override;
    void Reload();
};

}  // namespace fb
