/*
 * Runs a battle from enlisting the army to announcing the result. OnInit takes the units off the
 * stacks and asks for the enemy clusters; their arrival prepares both sides and sets
 * _readyToStart, before which OnUpdate does nothing. From then on OnUpdate alternates between
 * choosing the nearest living cluster and sending the army at it, while OnBaseUnitDead counts the
 * losses that decide the outcome. OnCombatComplete stops the listeners, clears the combat status
 * and reports.
 */
#include "game/combat/orders/start_combat_command.h"

#include <limits>
#include <ranges>

#include "game/combat/orders/ai_orders.h"
#include "game/core/enums/teams.h"
#include "game/core/models/game_model.h"
#include "game/core/models/runtime_hq_model.h"
#include "game/core/models/runtime_level_data_model.h"
#include "game/core/models/runtime_unit_model.h"
#include "game/core/models/unit_stack_model.h"
#include "game/core/rules/component_of.h"
#include "game/core/signals/gameplay_signals.h"
#include "game/economy/base_queries.h"
#include "game/entities/buildings/medic_tent_hq_building_mono.h"
#include "game/entities/units/leader_effect.h"
#include "game/entities/units/player_soldier.h"
#include "game/entities/units/tank_unit.h"

namespace fb {
namespace {

/// The living fighters of the player's side that wait on a stack building, in stack order.
template <class Unit>
std::vector<UnitRef<Unit>> Enlist(const IUnitStackModel& stacks, const std::shared_ptr<HqBuildingVo>& building) {
    std::vector<UnitRef<Unit>> enlisted;
    // A missing building and a stack without a list both give an empty result, not an error.
    const auto* records = building ? stacks.GetAllUnitsIn(building->id) : nullptr;
    if (!records) return enlisted;

    for (const auto& record : *records) {
        const UnitStatsVo& stats = *record->unitStatsVo;
        // A unit under the player's control stays out, so it gets no attack orders and does not
        // count towards the army's size.
        if (record->team != kPlayerTeam || !record->isCombatUnit || stats.isDead() || stats.isControlledByPlayer)
            continue;
        if (Unit* unit = ComponentOf<Unit>(record)) enlisted.emplace_back(unit);
    }
    return enlisted;
}

void AppendMembers(const UnitClusterVo& cluster, std::vector<CombatUnit*>& units) {
    // The handle and its record are joined into a UnitRef, whose Get also returns the dead;
    // callers that need the living must check for themselves.
    for (const auto& [unit, record] : cluster.soliders)
        if (CombatUnit* member = UnitRef(unit.As<CombatUnit>(), record).Get()) units.push_back(member);
}

/// Takes a unit into the fight, or out of it.
void SetEngaged(CombatUnit& unit, bool isEngaged) {
    // Both switches move together: a unit that may not fight on its own may not be targeted
    // either.
    unit.AllowAutonomousCombat(isEngaged);
    unit.GetUnitVo()->canBeTargeted = isEngaged;
}

template <class Unit>
void SendAgainst(const std::vector<UnitRef<Unit>>& units, Vec3 point) {
    for (const UnitRef<Unit>& each : units) {
        // Dead tanks stay in their list, unlike soldiers, so the check is needed here.
        Unit* unit = each.Living();
        if (!unit) continue;
        SetEngaged(*unit, true);
        unit->aiFeatures.aiFlags |= AIFlags::CAN_MOVE_FOR_COMBAT;
        unit->MoveTo(point);
    }
}

}  // namespace

// The start

void StartCombatCommand::OnInit() {
    // A second start during a battle gives up before it touches the stacks or the status.
    if (gameModel->Status().Has(GameStatus::ON_COMBAT)) return Remove();
    gameModel->Status().Add(GameStatus::ON_COMBAT);
    // This must come before the request at the end of OnInit, because the answer arrives inside
    // that dispatch.
    ListenOnce(_gameplaySignals->OnEnemyClustersCalculated, &StartCombatCommand::OnEnemyClustersCalculated);

    _playerFootSoldiers = GetAllPlayerUnits();
    _playerTanks = GetAllPlayerTanks();
    // The marks go out in stack order: with 3 free stretchers and 10 soldiers the first three get
    // one.
    MarkUnitsAsInjured(_playerFootSoldiers, FreeStretcherCount());
    // Taken once, before anybody falls, because the soldiers' list shrinks with each death. Eight
    // soldiers and two tanks give 10, and the tenth loss is defeat.
    _maxPlayerUnitCount = static_cast<int>(_playerFootSoldiers.size() + _playerTanks.size());
    AddOnDeadListeners(Army());
    // The stacks may be emptied only after enlisting, which reads them.
    _unitStackModel->RemoveAllUnits();

    PlayerSoldier* player = Player();
    player->aiFeatures.aiFlags |= kBattleFlags;
    player->ClearVicinity();
    player->Aura()->Object()->SetActive(true);

    _gameplaySignals->RequestCalculateEnemyClusters.Dispatch();
}

std::vector<UnitRef<FootSolider>> StartCombatCommand::GetAllPlayerUnits() const {
    return Enlist<FootSolider>(*_unitStackModel, _runtimeHqModel->GetBuildingByType(BuildingType::SOLIDER_STACK));
}

std::vector<UnitRef<TankUnit>> StartCombatCommand::GetAllPlayerTanks() const {
    return Enlist<TankUnit>(*_unitStackModel, _runtimeHqModel->GetBuildingByType(BuildingType::TANK_STACK));
}

int StartCombatCommand::FreeStretcherCount() const {
    const auto* tent = FindHqComponent<MedicTentHqBuildingMono>(*_runtimeHqModel, BuildingType::MEDIC_TENT);
    // Without a tent there are no stretchers, so nobody is marked.
    return tent ? tent->AvailableSlotCount() : 0;
}

void StartCombatCommand::MarkUnitsAsInjured(const std::vector<UnitRef<FootSolider>>& soldiers, int count) {
    // A negative count is raised to 0, since a view cannot take fewer than no elements. A count
    // above the list's size simply takes everybody.
    for (const auto& soldier : soldiers | std::views::take(std::max(count, 0))) {
        soldier.Get()->GetUnitVo()->markedAsInjured = true;
        soldier.Get()->UpdateInjuredVisuals();
    }
}

void StartCombatCommand::AddOnDeadListeners(const std::vector<CombatUnit*>& units) {
    for (CombatUnit* unit : units) Listen(unit->OnDead, &StartCombatCommand::OnBaseUnitDead);
}

void StartCombatCommand::OnEnemyClustersCalculated(const std::vector<UnitClusterVo>& clusters) {
    _enemyClusters = clusters;
    const std::vector<CombatUnit*> enemies = Enemies();
    std::vector<CombatUnit*> friends = Army();
    // The player joins the vicinity lists but not Army(), so his death is not counted among the
    // army's losses.
    friends.push_back(Player());

    std::vector<BaseUnitMono*> obstacles;
    for (const auto& unit : _runtimeUnitModel->AllUnits())
        if (unit->unitType == UnitType::STATIC && unit->canBeTargeted)
            obstacles.push_back(ComponentOf<BaseUnitMono>(unit));

    for (CombatUnit* unit : friends) {
        // What a unit knew from before the battle is dropped, so its vicinity holds exactly the
        // obstacles and enemies added here.
        unit->ClearVicinity();
        unit->AddUnitsToVicinity(obstacles);
        unit->AddUnitsToVicinity(enemies);
    }
    for (CombatUnit* enemy : enemies) {
        // Enemies cannot be targeted until GiveAttackOrder engages their cluster, which keeps the
        // fight to one group at a time.
        enemy->GetUnitVo()->canBeTargeted = false;
        enemy->ClearVicinity();
        enemy->AddUnitsToVicinity(friends);
        enemy->aiFeatures.prioritizePlayer = true;
        // Recorded before anyone moves, so that SendEnemiesBack can return the survivors after a
        // defeat.
        _allEnemyStartPosition.push_back({enemy, enemy->Object()->Position()});
    }
    AddOnDeadListeners(enemies);

    _readyToStart = true;
    _gameplaySignals->OnCombatStarted.Dispatch();
}

// The fight

void StartCombatCommand::OnUpdate() {
    if (!_readyToStart) return;
    // Victory is tested first, so if the last fighters of both sides fall before the same update,
    // the player wins.
    if (_runtimeLevelDataModel->runtimeLevelDataVo()->allEnemyUnitsAreDead()) return OnCombatComplete(true);
    // An empty army meets 0 >= 0 and loses at the first update, unless no enemy is alive.
    if (_deadPlayerUnitCount >= _maxPlayerUnitCount) return OnCombatComplete(false);

    // Choosing and attacking take separate updates: this branch finds the next cluster, and the
    // next update gives the order if the cluster still lives.
    if (!IsClosestUnitClusterValid()) {
        _hasAttackOrderGiven = false;
        StopAttackOrder();
        _closestUnitCluster = FindClosestUnitCluster(PlayerSoldiersAverage());
        // The enemies who are left belong to no cluster, so the army could never reach them.
        if (!IsClosestUnitClusterValid()) return OnCombatComplete(false);
        _gameplaySignals->OnPlayerUnitsStoppedAttacking.Dispatch();
    } else if (!std::exchange(_hasAttackOrderGiven, true)) {
        GiveAttackOrder();
        _gameplaySignals->OnPlayerUnitsStartedAttacking.Dispatch(_closestUnitCluster);
    }
}

UnitClusterVo StartCombatCommand::FindClosestUnitCluster(Vec3 point) const {
    const UnitClusterVo* closest = nullptr;
    float closestDistance = std::numeric_limits<float>::max();
    for (const UnitClusterVo& cluster : _enemyClusters) {
        const float distance = Distance(point, cluster.clusterCenter);
        // At equal distances the earlier cluster stays. At 12, 7 and 7 the second is chosen,
        // provided it has a living soldier.
        if (distance >= closestDistance || !cluster.doesHaveAnyAliveSoldiers()) continue;
        closest = &cluster;
        closestDistance = distance;
    }
    // An empty cluster stands for none found, and IsClosestUnitClusterValid then rejects it.
    return closest ? *closest : UnitClusterVo{};
}

void StartCombatCommand::GiveAttackOrder() {
    std::vector<CombatUnit*> defenders;
    AppendMembers(_closestUnitCluster, defenders);
    for (CombatUnit* defender : defenders) {
        // The preference for the player, set when the battle was prepared, is lifted so the
        // defenders can turn to the army too.
        defender->aiFeatures.prioritizePlayer = false;
        defender->aiFeatures.aiFlags |= AIFlags::CAN_AIM | AIFlags::CAN_ATTACK | AIFlags::CAN_MOVE_FOR_COMBAT;
        SetEngaged(*defender, true);
        // Undoes what SetEnemyIdleStateCommand switched off while the soldier stood guard.
        if (auto* soldier = dynamic_cast<FootSolider*>(defender)) soldier->SetPhysicsEnabled(true);
    }
    SendAgainst(_playerFootSoldiers, _closestUnitCluster.clusterCenter);
    SendAgainst(_playerTanks, _closestUnitCluster.clusterCenter);
}

void StartCombatCommand::StopAttackOrder() {
    // Between two clusters the whole army is out of the fight; SendAgainst brings the living back
    // in.
    for (CombatUnit* unit : Army()) SetEngaged(*unit, false);
}

void StartCombatCommand::OnBaseUnitDead(BaseEntityMono* entity) {
    // A soldier whom the medics bring back is no longer of this army.
    entity->OnDead.Remove(this, &StartCombatCommand::OnBaseUnitDead);

    if (entity->GetBaseGameEntityVo()->team != kPlayerTeam) {
        ++_deadEnemyUnitCount;
        // This refreshes the clusters of EnemyClusterManagerView only; the battle keeps its own
        // copy from the start.
        _gameplaySignals->CalculateEnemyClusters.Dispatch();
        return;
    }
    ++_deadPlayerUnitCount;
    std::erase_if(_playerFootSoldiers, [](const auto& soldier) { return !soldier.Living(); });
}

// The end

void StartCombatCommand::OnCombatComplete(bool hasPlayerWon) {
    _gameplaySignals->OnPlayerUnitsStoppedAttacking.Dispatch();
    // Deaths after this point no longer change the counts that are reported below.
    StopListening();

    PlayerSoldier* player = Player();
    player->aiFeatures.aiFlags &= ~AIFlags::CAN_AIM;
    player->Aura()->Object()->SetActive(false);

    for (const auto& each : _playerFootSoldiers) {
        FootSolider* soldier = each.Living();
        if (!soldier) continue;
        if (hasPlayerWon) soldier->AllowAutonomousCombat(false);
        soldier->StopMoveTo(/*teleport=*/false);
    }
    if (!hasPlayerWon) SendEnemiesBack();

    // The status changes before the signals go out, so their listeners already find the combat
    // over.
    gameModel->Status().Remove(GameStatus::ON_COMBAT);
    _gameplaySignals->OnCombatDone.Dispatch(hasPlayerWon);
    _gameplaySignals->OnCombatFinishStatistics.Dispatch({_deadPlayerUnitCount, _deadEnemyUnitCount, hasPlayerWon});
    if (hasPlayerWon) _gameplaySignals->OnAllEnemyUnitsAreDead.Dispatch();
    Remove();
}

void StartCombatCommand::SendEnemiesBack() {
    for (const Post& post : _allEnemyStartPosition) {
        CombatUnit* enemy = post.enemy.Living();
        if (!enemy) continue;
        enemy->GetUnitVo()->canBeTargeted = false;
        // Only foot soldiers walk back; a surviving tank stays where it is, though it can no
        // longer be targeted.
        if (auto* soldier = dynamic_cast<FootSolider*>(enemy)) {
            // The direction is the reverse of the one SendToStandPoint gives the player's stacked
            // units.
            soldier->MoveTo(post.position, -kForward, /*isPriority=*/true);
            soldier->AllowAutonomousCombat(false);
        }
    }
}

// The two sides

PlayerSoldier* StartCombatCommand::Player() const {
    return _runtimeUnitModel->GetPlayer()->gameObjectRef->Require<PlayerSoldier>();
}

std::vector<CombatUnit*> StartCombatCommand::Army() const {
    std::vector<CombatUnit*> army;
    for (const auto& soldier : _playerFootSoldiers) army.push_back(soldier.Get());
    for (const auto& tank : _playerTanks) army.push_back(tank.Get());
    // Units whose reference yields nothing are dropped, so callers may use each pointer unchecked.
    std::erase(army, nullptr);
    return army;
}

std::vector<CombatUnit*> StartCombatCommand::Enemies() const {
    std::vector<CombatUnit*> enemies;
    for (const UnitClusterVo& cluster : _enemyClusters) AppendMembers(cluster, enemies);
    return enemies;
}

Vec3 StartCombatCommand::PlayerSoldiersAverage() const {
    Vec3 sum = kZero;
    float count = 0;
    for (const CombatUnit* unit : Army()) {
        if (unit->IsDead()) continue;
        sum += unit->Object()->Position();
        ++count;
    }
    // Wrecks do not pull the average: living units at x = 2 and x = 6 give 4. With nobody alive
    // the origin is returned instead of dividing by zero.
    return count > 0 ? sum / count : kZero;
}

}  // namespace fb
