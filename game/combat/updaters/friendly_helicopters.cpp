/*
 * Gives friendly helicopters their enemies, their combat settings and a place to fly to, both for
 * those present at the start and for those added later. The signal with the enemy clusters
 * refreshes a stored copy, and the search for the nearest centre reads that copy, so a target is
 * as recent as the last signal.
 */
#include "game/combat/updaters/friendly_helicopters.h"

#include <algorithm>
#include <optional>

#include "game/combat/orders/ai_orders.h"
#include "game/core/enums/teams.h"
#include "game/core/models/game_model.h"
#include "game/core/models/runtime_unit_model.h"
#include "game/core/rules/component_of.h"
#include "game/core/signals/gameplay_signals.h"
#include "game/core/signals/model_signals.h"
#include "game/entities/units/helicopter_unit.h"

namespace fb {
namespace {

bool IsFriendlyHelicopter(const UnitVo& unit) {
    return unit.team == kPlayerTeam && unit.unitType == UnitType::HELICOPTER;
}

}  // namespace

void FriendlyHelicopterUpdaterCommand::OnInit() {
    Listen(_modelSignals->OnUnitAdded, &FriendlyHelicopterUpdaterCommand::OnUnitAdded);
    Listen(_gameplaySignals->OnEnemyClustersCalculated, &FriendlyHelicopterUpdaterCommand::OnEnemyClustersCalculated);
    FindAlreadyPresentHelicoptersAndSetParams();
}

void FriendlyHelicopterUpdaterCommand::OnUnitAdded(const std::shared_ptr<UnitVo>& unit) {
    if (!IsFriendlyHelicopter(*unit)) return;
    // The request goes out before the search on the next line, so clusters that are answered
    // during the dispatch are already stored when it runs. In combat no request is made, and the
    // clusters last heard of are used.
    if (!gameModel->Status().Has(GameStatus::ON_COMBAT)) _gameplaySignals->RequestCalculateEnemyClusters.Dispatch();
    SetFriendlyChopperParams(*unit, FindClosestEnemyCluster(unit->gameObjectRef->Position()), GetAllEnemyUnits());
}

void FriendlyHelicopterUpdaterCommand::FindAlreadyPresentHelicoptersAndSetParams() {
    std::optional<Vec3> moveTo;
    for (const auto& unit : _runtimeUnitModel->AllUnits()) {
        if (!IsFriendlyHelicopter(*unit) || unit->unitStatsVo->isDead()) continue;
        // Looked up once, from the first living helicopter's position, and shared by the others in
        // this pass.
        if (!moveTo) moveTo = FindClosestEnemyCluster(unit->gameObjectRef->Position());
        SetFriendlyChopperParams(*unit, *moveTo, GetAllEnemyUnits());
    }
}

Vec3 FriendlyHelicopterUpdaterCommand::FindClosestEnemyCluster(Vec3 point) const {
    const auto distance = [point](const UnitClusterVo& cluster) { return Distance(point, cluster.clusterCenter); };
    // The check for an empty list must come first, since min_element would return the end, which
    // cannot be read. With centres 30 and 12 away the second is chosen; of two equally near, the
    // earlier one.
    return _enemyClusters.empty() ? kZero : std::ranges::min_element(_enemyClusters, {}, distance)->clusterCenter;
}

std::vector<BaseUnitMono*> FriendlyHelicopterUpdaterCommand::GetAllEnemyUnits() const {
    std::vector<BaseUnitMono*> enemies;
    for (const auto& unit : _runtimeUnitModel->AllUnits())
        if (unit->team != kPlayerTeam && unit->isCombatUnit) enemies.push_back(ComponentOf<BaseUnitMono>(unit));
    return enemies;
}

void FriendlyHelicopterUpdaterCommand::SetFriendlyChopperParams(const UnitVo& unit, Vec3 moveTo,
                                                                const std::vector<BaseUnitMono*>& enemies) {
    auto* helicopter = ComponentOf<HelicopterUnit>(&unit);
    if (!helicopter) return;

    for (BaseUnitMono* enemy : enemies)
        if (auto* fighter = dynamic_cast<CombatUnit*>(enemy)) fighter->AddUnitToVicinity(helicopter);
    // The link is made both ways: the fighters above have learned of the helicopter, and now it
    // learns of them. Clearing first drops whatever it knew before, so its list is exactly the
    // enemies passed in.
    helicopter->ClearVicinity();
    helicopter->AddUnitsToVicinity(enemies);
    helicopter->GetUnitVo()->canEngageNonThreatUnits = true;
    helicopter->aiFeatures.aiFlags = kBattleFlags;
    helicopter->AllowAutonomousCombat(true);
    helicopter->MoveTo(moveTo);
}

}  // namespace fb
