/*
 * Groups the living enemies through a UnitCluster, which the mediator refills at each level start
 * and each new section. A refresh comes in two forms: a request recalculates and answers at once,
 * while a mere mark waits for the late update, so many deaths in one frame cost one calculation.
 */
#include "game/combat/orders/enemy_cluster_manager.h"

#include "engine/core/fields.h"
#include "game/core/enums/teams.h"
#include "game/core/models/runtime_unit_model.h"
#include "game/core/rules/component_of.h"
#include "game/core/signals/gameplay_signals.h"
#include "game/core/signals/level_signals.h"
#include "game/entities/clusters/unit_cluster.h"

namespace fb {

void EnemyClusterManagerView::ListFields(Fields& fields) {
    MVCView::ListFields(fields);
    fields("unitCluster", unitCluster);
}

void EnemyClusterManagerView::OnUnitsLoaded(const std::vector<std::shared_ptr<UnitVo>>& units) {
    std::vector<BaseUnitMono*> enemies;
    for (const auto& unit : units)
        if (auto* enemy = unit->team == kEnemyTeam ? ComponentOf<BaseUnitMono>(unit) : nullptr)
            enemies.push_back(enemy);

    // The old members must go first, or the previous section's enemies would be grouped with the
    // new ones.
    unitCluster->ClearAll();
    unitCluster->AddUnits(enemies);
    Recalculate();
}

void EnemyClusterManagerView::RequestCalculateUnitClusters() {
    Recalculate();
    // Without clusters an empty list is still sent, so whoever waits for the answer gets one.
    OnUnitClusterCalculated(unitCluster->GetAllClusters().value_or(std::vector<UnitClusterVo>{}));
}

void EnemyClusterManagerView::OnLateUpdate() {
    if (_isStale) Recalculate();
}

void EnemyClusterManagerView::Recalculate() {
    // Clearing the mark here lets a direct request settle a pending late update too.
    _isStale = false;
    if (!unitCluster) return;
    unitCluster->ClearAllDeadAndNullUnits();
    unitCluster->CalculateCluster();
}

void EnemyClusterManagerMediator::OnRegister() {
    Forward(view->OnUnitClusterCalculated, _gameplaySignals->OnEnemyClustersCalculated);
    Listen(_gameplaySignals->RequestCalculateEnemyClusters, [this] { view->RequestCalculateUnitClusters(); });
    Listen(_gameplaySignals->CalculateEnemyClusters, [this] { view->CalculateUnitCluster(); });
    Listen(_levelSignals->LevelStart, &EnemyClusterManagerMediator::Reload);
    Listen(_levelSignals->OnNewSectionLoaded, &EnemyClusterManagerMediator::Reload);
}

void EnemyClusterManagerMediator::Reload() { view->OnUnitsLoaded(_runtimeUnitModel->AllUnits()); }

}  // namespace fb
