/*
 * Decides for each reported death whether it counts as a kill, whether a tag drops and who clears
 * the body away. OnUnitDied fills a queue of bodies, OnUpdate empties it from the front as their
 * time runs out, and a completed section discards what is left of it.
 */
#include "game/combat/updaters/dead_units.h"

#include "engine/scene/scene_object.h"
#include "engine/time/clock.h"
#include "game/combat/mounts/riding.h"
#include "game/core/enums/teams.h"
#include "game/core/models/game_model.h"
#include "game/core/models/runtime_level_data_model.h"
#include "game/core/models/runtime_unit_model.h"
#include "game/core/signals/gameplay_signals.h"
#include "game/core/signals/level_signals.h"

namespace fb {
namespace {

constexpr float kBodySeconds = 5;
constexpr float kTagDropSeconds = 1;
constexpr float kTagDropHeight = 0.1f;

}  // namespace

void ManageDeadUnitsUpdaterCommand::OnInit() {
    Listen(_gameplaySignals->OnUnitDied, &ManageDeadUnitsUpdaterCommand::OnUnitDied);
    Listen(levelSignals->OnSectionComplete, &ManageDeadUnitsUpdaterCommand::OnSectionCompleted);
}

void ManageDeadUnitsUpdaterCommand::OnUpdate() {
    auto& bodies = _unitsWaitingToBeRemoved;
    // Bodies are queued in order of death and wait equally long, so the first one that is too
    // fresh ends the search. Of two deaths at 10 and 12 seconds, only the first is cleared at
    // 15.1.
    while (!bodies.empty() && Time::Now() - bodies.front().deathTime > kBodySeconds) {
        // Keeps the unit alive through RemoveUnit, after pop has destroyed its entry.
        const std::shared_ptr<UnitVo> body = std::move(bodies.front().deadUnit);
        bodies.pop();
        _runtimeUnitModel->RemoveUnit(body);
    }
}

void ManageDeadUnitsUpdaterCommand::OnUnitDied(const std::shared_ptr<UnitVo>& unit) {
    if (unit->unitStatsVo->isControlledByPlayer) return;
    if (unit->isCombatUnit) {
        if (unit->team != kPlayerTeam) ++_runtimeLevelData->runtimeLevelDataVo()->killedEnemyUnitCount;
        DropTag(*unit);
    }

    // The injured have dropped their tag by now, but they are not queued, so their bodies outlast
    // the five seconds and can still be fetched.
    if (unit->markedAsInjured) return;
    if (unit->unitType == UnitType::MOUNT) {
        commandBinder->RunCommand<KillPlayerCurrentMountCommand>(unit);
        return;
    }

    _unitsWaitingToBeRemoved.push({unit, Time::Now()});
    // A battle sees to the clusters itself.
    if (!gameModel->Status().Has(GameStatus::ON_COMBAT)) _gameplaySignals->CalculateEnemyClusters.Dispatch();
}

void ManageDeadUnitsUpdaterCommand::DropTag(const UnitVo& unit) {
    _gameplaySignals->SpawnDeadUnitCurrency.Dispatch({
        .duration = kTagDropSeconds,
        .spawnPoint = unit.gameObjectRef->Position() + kUp * kTagDropHeight,
        .spawnRotation = unit.gameObjectRef->Rotation(),
        .poolKey = PoolKey::DogTag,
        .currencyType = unit.team == kPlayerTeam ? CurrencyType::DOG_TAG_GREY : CurrencyType::DOG_TAG_YELLOW,
    });
}

}  // namespace fb
