/*
 * Decides in which battles air support is offered, opens the request screen after a delay, and
 * puts the helicopter into the level. The offering command spawns nothing itself; the spawning is
 * a command of its own.
 */
#include "game/combat/drops/air_support.h"

#include "engine/time/tween.h"
#include "game/core/models/config_models.h"
#include "game/core/models/player_model.h"
#include "game/core/models/record_lists.h"
#include "game/core/models/runtime_level_data_model.h"
#include "game/core/models/runtime_unit_model.h"
#include "game/core/signals/gameplay_signals.h"
#include "game/core/signals/screen_keys.h"
#include "game/entities/units/helicopter_unit.h"

namespace fb {

// On level 2 the offers fall in battles 2, 6, 9 and so on: battle 3 still takes the early branch,
// which accepts only 2. From level 3 on they fall in 3, 6, 9.
bool IsAirSupportDue(int levelIndex, int combatCount) {
    constexpr int kFirstLevel = 2;
    constexpr int kBattlesBetweenOffers = 3;
    if (levelIndex < kFirstLevel) return false;
    // The level that introduces it makes its first offer one battle early.
    if (levelIndex == kFirstLevel && combatCount <= kBattlesBetweenOffers)
        return combatCount == kBattlesBetweenOffers - 1;
    return combatCount % kBattlesBetweenOffers == 0;
}

void ShowAirSupportRewardedScreenCommand::Execute() {
    constexpr float kRealSecondsIntoBattle = 4;
    const int combatCount = _runtimeLevelDataModel->runtimeLevelDataVo()->combatCount;
    if (!IsAirSupportDue(_playerModel->currentLevelIndex(), combatCount)) return;

    // The callback uses this command after Execute has returned, hence the retain. The early
    // return above comes before it and so has nothing to release.
    Retain();
    const Tween wait = tween::Delay(this, kRealSecondsIntoBattle, [this] {
        // The context view may be gone when the delay ends, and then the models and signals are
        // left alone.
        if (!_context.Get()) return;
        if (!_runtimeLevelDataModel->runtimeLevelDataVo()->allEnemyUnitsAreDead())
            ScreenSignalsExt::Open(*_screenSignals, ScreenKeys::kAirSupportRequest);
        Release();
    });
    wait.Unscaled();
}

void SpawnAirSupportCommand::Execute() {
    constexpr float kHeight = 12;
    const auto unit = EntityVoExt::CloneNewInstance(_entityDataModel->GetDataFor<UnitVo>(PoolKey::Helicopter_1_F));
    unit->cachedPosition = WithY(Required(_runtimeUnitModel->GetPlayer())->gameObjectRef->Position(), kHeight);
    unit->cachedRotation = kNoRotation;
    unit->cachedScale = kOne;
    _runtimeUnitModel->AddUnit(unit);

    auto* helicopter = unit->gameObjectRef->Get<HelicopterUnit>();
    // A unit without this component stays in the model, but gets no AI flags and is not announced.
    if (!helicopter) return;
    helicopter->aiFeatures.aiFlags =
        AIFlags::CAN_MOVE | AIFlags::CAN_AIM | AIFlags::CAN_ATTACK | AIFlags::CAN_MOVE_FOR_COMBAT;
    helicopter->AllowAutonomousCombat(true);
    _gameplaySignals->OnAirSupportSpawned.Dispatch();
}

}  // namespace fb
