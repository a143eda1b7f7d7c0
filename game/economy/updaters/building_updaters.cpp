/*
 * Runs three per-frame watchers over headquarters buildings: one switches a particle effect, one
 * fires mortars and one picks a hint. They look their buildings up once in OnInit and keep handles
 * to them, so OnUpdate only compares the current state with what is showing or due. The mortar and
 * hint commands also listen to gameplay signals: the attack signals set or clear the target that
 * firing reads, and a rank-up refreshes the hint between its timed checks.
 */
#include "game/economy/updaters/building_updaters.h"

#include "engine/render/particle_system.h"
#include "game/core/models/config_models.h"
#include "game/core/models/game_model.h"
#include "game/core/models/player_model.h"
#include "game/core/models/runtime_level_data_model.h"
#include "game/core/signals/gameplay_signals.h"
#include "game/core/signals/projectile_signals.h"
#include "game/economy/base_queries.h"
#include "game/economy/interval.h"
#include "game/entities/buildings/mortar_hq_building_mono.h"
#include "game/entities/buildings/rank_area_hq_building_mono.h"
#include "game/entities/buildings/unit_stacking_hq_building_mono.h"

namespace fb {

void ChargeAreaUpdaterCommand::OnInit() {
    _stackingHqBuilding = FindHqComponent<UnitStackingHqBuildingMono>(*_runtimeHqModel, BuildingType::SOLIDER_STACK);
    if (const auto chargeArea = _runtimeHqModel->GetBuildingByType(BuildingType::CHARGE_AREA))
        _readyParticle = chargeArea->gameObjectRef->GetInChildren<ParticleSystem>(Inactive::Include);
    // OnUpdate dereferences the particle without a test, so the command withdraws itself when
    // either the stack or the effect is missing.
    if (!_stackingHqBuilding || !_readyParticle) Remove();
}

void ChargeAreaUpdaterCommand::OnUpdate() {
    const bool isReady =
        !gameModel->Status().Has(GameStatus::ON_COMBAT) && IsStackFull(*_unitStackModel, _stackingHqBuilding);
    // Play and Stop are called on a change alone; without this test a ready stack would call Play
    // again in every frame.
    if (isReady == _readyParticle->IsPlaying()) return;
    if (isReady)
        _readyParticle->Play();
    else
        _readyParticle->Stop();
}

void MortarBuildingUpdaterCommand::OnInit() {
    _mortarHqBuildings = FindHqComponents<MortarHqBuildingMono>(
        *_runtimeHqModel, [](BuildingType type) { return type == BuildingType::MORTAR_BUILDING; });
    _lastFireTimes.assign(_mortarHqBuildings.size(), 0);
    Listen(_gameplaySignals->OnPlayerUnitsStartedAttacking,
           [this](const UnitClusterVo& cluster) { _currentTargetedCluster = cluster; });
    Listen(_gameplaySignals->OnPlayerUnitsStoppedAttacking, [this] { _currentTargetedCluster = {}; });
}

void MortarBuildingUpdaterCommand::OnUpdate() {
    if (!gameModel->Status().Has(GameStatus::ON_COMBAT) || !_currentTargetedCluster.isValid()) return;
    for (size_t i = 0; i < _mortarHqBuildings.size(); ++i) {
        MortarHqBuildingMono& mortar = *_mortarHqBuildings[i];
        // The level test comes first, so an unbuilt mortar at level 0 does not reach TakeTick and
        // its stored time stays as it is.
        if (mortar.Level() > 0 && TakeTick(_lastFireTimes[i], mortar.attackDelay)) Fire(mortar);
    }
}

void MortarBuildingUpdaterCommand::Fire(MortarHqBuildingMono& mortar) {
    mortar.PlayFireAnimation();
    // The shot gets the cluster's centre as a point and no target unit; that centre is the one
    // stored when the attack signal came.
    _projectileSignals->SpawnProjectile.Dispatch({
        .bulletPoolKey = PoolKey::Bullet_Mortar,
        .speed = mortar.projectileSpeed,
        .muzzleStart = TransformVo(mortar.muzzle, /*useGlobal=*/true),
        .target = nullptr,
        .targetAsVector = _currentTargetedCluster.clusterCenter,
        .damageChance = 1,
        .damage = mortar.damage,
        .range = mortar.damageRange,
        .firedTeam = 0,
        .weaponType = WeaponType::MORTAR,
        .useArc = true,
    });
}

void UpdateRankAreaHintsUpdaterCommand::OnInit() {
    _rankAreaHqBuildingMono = FindHqComponent<RankAreaHqBuildingMono>(*_runtimeHqModel, BuildingType::RANK_AREA);
    _requiredRankToFinishLevel = CurrentLevel(*_levelConfigDataModel, *_playerModel).requiredRankToFinishLevel;
    Listen(_gameplaySignals->OnRankUpgraded, &UpdateRankAreaHintsUpdaterCommand::UpdateHint);
}

void UpdateRankAreaHintsUpdaterCommand::OnUpdate() {
    constexpr float kSecondsPerCheck = 2;

    // Polling notices the death of the last enemy, for which nothing listens here. After a check
    // at 10.0 the next comes in the first frame at 12.0 or later.
    if (Time::RealNow() - _lastCheckTime < kSecondsPerCheck) return;
    _lastCheckTime = Time::RealNow();
    UpdateHint();
}

void UpdateRankAreaHintsUpdaterCommand::UpdateHint() {
    RankAreaHqBuildingMono& area = *_rankAreaHqBuildingMono;
    // Rank is tested first, so a player short of the rank is told to upgrade even when all enemies
    // are dead. The status tests keep a repeated check from enabling a root that is already shown.
    if (_playerModel->playerRankIndex() != _requiredRankToFinishLevel) {
        if (area.currentStatus != area.kUpgradeHint) area.EnableUpgradeRoot();
    } else if (_runtimeLevelDataModel->runtimeLevelDataVo()->allEnemyUnitsAreDead()) {
        if (area.currentStatus != area.kGotoFlagHint) area.EnableGotoFlagRoot();
    } else {
        if (area.currentStatus != area.kKillAllHint) area.EnableKillAllRoot();
    }
}

}  // namespace fb
