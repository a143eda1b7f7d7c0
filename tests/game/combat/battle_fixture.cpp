/*
 * Lets a battle test raise its own army, place enemies and see how the fight ends, with the game's
 * own signals and commands doing the work. Units come from AddUnit and are then announced by
 * signal, so that the stacks, clusters and counters of the running game take notice of them. A
 * test usually calls Deploy and Recruit first, then Charge, and then AwaitOutcome, which relies on
 * the listener that Charge has connected.
 */
#include "tests/game/combat/battle_fixture.h"

#include "game/combat/orders/set_enemy_idle_state_command.h"
#include "game/core/enums/teams.h"
#include "game/core/flow/unit_placement.h"
#include "game/core/models/runtime_unit_model.h"
#include "game/core/records/runtime_level_data_vo.h"
#include "game/core/signals/level_signals.h"
#include "game/core/signals/model_signals.h"
#include "game/entities/units/base_unit_mono.h"

namespace fb {

BattleTest::Squad BattleTest::Recruit(PoolKey key, int count, WeaponType weapon) {
    Squad squad;
    for (int i = 0; i < count; ++i) {
        const auto unit = squad.emplace_back(AddUnit(key, game->PlayerPosition()));
        // The weapon is set before the unit is announced, so listeners already see the right one.
        if (weapon != WeaponType::NONE) unit->weaponType = weapon;
        game->Get<ModelSignals>().OnUnitUpdated.Dispatch(unit);
        Gameplay().OnSpawnerBuildingUnitSpawned.Dispatch(unit);
    }
    // Runs once after the loop, when the stack is complete, and moves all the new units from the
    // player's position to their places.
    RunCommand<TeleportStackedUnitsToCorrectPositionsCommand>();
    return squad;
}

void BattleTest::ClearTheField() {
    auto& units = game->Get<IRuntimeUnitModel>();
    // Works on a copy of the list, because RemoveUnit changes the original during the loop.
    for (const auto& unit : std::vector(units.AllUnits()))
        if (unit->team == kEnemyTeam && unit->poolKey != PoolKey::Flag_Enemy_1) units.RemoveUnit(unit);
    // The flag stays on the field but does not count as an enemy to be beaten.
    game->Progress().enemyUnitCount = 0;
}

BattleTest::Squad BattleTest::Deploy(PoolKey key, int count, Vec3 corner) {
    Squad squad;
    for (int i = 0; i < count; ++i) {
        // Units stand 2 apart. With ten to a row, i = 11 gives column 1 and row 1, that is corner
        // + (2, 0, 2).
        squad.push_back(AddUnit(key, corner + 2.f * Vec3(i % 10, 0, i / 10)));
        if (squad.back()->isCombatUnit) ++game->Progress().enemyUnitCount;
    }
    // Sent even when count is 0, so a test can use an empty deployment to have the enemies looked
    // at afresh after changing them.
    game->Get<LevelSignals>().OnNewSectionLoaded.Dispatch();
    RunCommand<SetEnemyIdleStateCommand>();
    return squad;
}

std::shared_ptr<UnitVo> BattleTest::Respawn(const std::shared_ptr<UnitVo>& gone, Vec3 position) {
    // Until the unit is removed its object is not back in the pool, and the search below could not
    // find it.
    if (IsOnField(gone)) throw std::logic_error(gone->name + " is still on the field");
    // Takes units out and puts the wrong ones back until the wanted object turns up. There is no
    // limit, so it relies on the pool not lending the same wrong object again and again.
    for (;;) {
        const auto unit = AddUnit(gone->poolKey, position);
        if (unit->gameObjectRef == gone->gameObjectRef) return unit;
        game->Get<IRuntimeUnitModel>().RemoveUnit(unit);
    }
}

void BattleTest::SkipSection() {
    bool hasArrived = false;
    // Connected before the section is completed, so that the arrival cannot be missed.
    const Connection arrival = Gameplay().OnHqTransferAnimEnded.Connect(&owner, [&] { hasArrived = true; });
    KillAllEnemies();
    game->Get<LevelSignals>().OnSectionComplete.Dispatch();
    // ASSERT leaves only this helper when the base does not arrive in 60 seconds; the calling test
    // goes on and has the failure recorded.
    ASSERT_TRUE(game->RunUntil([&] { return hasArrived; }, 60));
    game->Run(2);
    game->PressStart();
}

void BattleTest::Charge() {
    // The old result is cleared and the listener connected before the signal goes out, because a
    // battle that cannot be fought may be over almost at once.
    _outcome.reset();
    _outcomeConnection = Gameplay().OnCombatDone.Connect(&owner, [this](bool hasWon) { _outcome = hasWon; });
    Gameplay().StartCombat.Dispatch();
}

std::optional<bool> BattleTest::AwaitOutcome(float seconds) {
    // The result of the wait is not needed: after a timeout the outcome is simply absent. Absent
    // does not equal false, so a check for a lost battle fails when no battle has ended.
    game->RunUntil([this] { return _outcome.has_value(); }, seconds);
    return _outcome;
}

bool BattleTest::IsOnField(const std::shared_ptr<UnitVo>& unit) const {
    // Asks by id whether the unit is still in the model. A dead unit counts as on the field until
    // it has been removed.
    return game->Get<IRuntimeUnitModel>().FindUnitById(unit->id) != nullptr;
}

int BattleTest::HealthLost(const std::shared_ptr<UnitVo>& unit) {
    return unit->unitStatsVo->maxHealth - unit->unitStatsVo->currentHealth();
}

int BattleTest::CountLiving(const Squad& squad) {
    return static_cast<int>(
        std::ranges::count_if(squad, [](const auto& unit) { return !unit->unitStatsVo->isDead(); }));
}

void BattleTest::Kill(const Squad& squad) {
    for (const auto& unit : squad)
        if (!unit->unitStatsVo->isDead())
            unit->gameObjectRef->Require<BaseUnitMono>()->TakeDamage(unit->unitStatsVo->maxHealth);
}

void BattleTest::MakeInvulnerable(const Squad& squad) {
    // The flag stays set until a test clears it.
    for (const auto& unit : squad) unit->unitStatsVo->isGod = true;
}

}  // namespace fb
