/*
 * Fires the nuke from its silo and carries it through to the end of the explosion. FireNukeCommand
 * takes control from the player, asks for the enemy clusters, picks one and flies the missile
 * there in an arc; the end of the fall triggers damage and explosion. Finish gives control back
 * and has the clusters calculated anew. InstantFireNukeCommand puts the silo into its fired state
 * before it runs that command.
 */
#include "game/combat/nuke/nuke.h"

#include "engine/camera/virtual_camera.h"
#include "engine/physics/physics.h"
#include "engine/time/tween.h"
#include "game/core/models/record_lists.h"
#include "game/core/models/resource_models.h"
#include "game/core/models/runtime_unit_model.h"
#include "game/core/signals/gameplay_signals.h"
#include "game/economy/base_queries.h"
#include "game/entities/buildings/nuke_bomb.h"
#include "game/entities/buildings/nuke_hq_building_mono.h"
#include "game/entities/units/base_unit_mono.h"
#include "services/hooks/event_logs.h"

namespace fb {

// Takes the three clusters nearest to the launch point and returns the center of the largest. With
// distances 10, 20, 30 and 40 and sizes 5, 8, 8 and 50, the fourth is cut off despite its size,
// and of the two eights the nearer wins, since max_element returns the first of equals. The list
// is a copy because it is sorted and shortened.
Vec3 ChooseNukeTarget(std::vector<UnitClusterVo> clusters, Vec3 launchPoint) {
    constexpr size_t kCandidates = 3;
    // With no clusters at all the missile still flies, to kZero.
    if (clusters.empty()) return kZero;
    std::ranges::stable_sort(clusters, {}, [&](const auto& each) { return Distance(each.clusterCenter, launchPoint); });
    clusters.resize(std::min(clusters.size(), kCandidates));
    return std::ranges::max_element(clusters, {}, [](const auto& each) { return each.soliders.size(); })->clusterCenter;
}

void FireNukeCommand::Execute(NukeHqBuildingMono* silo) {
    constexpr int kMissileCameraPriority = 150;
    const NukeBomb* prefab = _prefabModel->FindPrefabOfType<NukeBomb>();
    // Tested before control is taken, so a missing prefab leaves the player free to move.
    if (!prefab) return;

    _gameplaySignals->SetAllowPlayerControl.Dispatch(false);
    _spawnedNuke = prefab->Object()->Instantiate(_context, silo->NukeFirePos(), silo->NukeFireRot())->Get<NukeBomb>();
    // The missile's camera gets 150 and the explosion's 200, and each is set back to 0 when its
    // part is over.
    _spawnedNuke->bombCamera->priority = kMissileCameraPriority;

    std::vector<UnitClusterVo> clusters = RequestClusters();
    _gameplaySignals->OnNukeFired.Dispatch();
    FlyTo(ChooseNukeTarget(std::move(clusters), silo->NukeFirePos()));
    _gameplaySignals->OnNukeButtonClick.Dispatch();
}

std::vector<UnitClusterVo> FireNukeCommand::RequestClusters() {
    std::vector<UnitClusterVo> clusters;
    // The answer is awaited only during the dispatch below, so it must be given before that call
    // returns; otherwise the list stays empty. Listening must also stop before the method returns,
    // because the handler holds a reference to a local variable.
    Listen(_gameplaySignals->OnEnemyClustersCalculated,
           [&clusters](const std::vector<UnitClusterVo>& reported) { clusters = reported; });
    _gameplaySignals->RequestCalculateEnemyClusters.Dispatch();
    StopListening();
    return clusters;
}

void FireNukeCommand::FlyTo(Vec3 target) {
    constexpr float kSeconds = 4;
    constexpr float kArcHeight = 10;
    SceneObject* missile = _spawnedNuke->Object();
    // The peak lies 10 above the midpoint of both heights: from y = 2 to a target at y = 0 it is
    // (0 + 2) / 2 + 10 = 11.
    const float apex = (target.y + missile->Position().y) / 2 + kArcHeight;

    tween::MoveX(this, missile, target.x, kSeconds).Eased(Ease::Linear);
    tween::MoveZ(this, missile, target.z, kSeconds).Eased(Ease::Linear);
    tween::MoveY(this, missile, apex, kSeconds / 2).Eased(Ease::OutSine);
    // The fall starts when the two-second climb ends and finishes at four seconds, together with
    // the moves along x and z. Its completion therefore marks the arrival.
    const Tween fall = tween::MoveY(this, missile, target.y, kSeconds / 2).After(kSeconds / 2).Eased(Ease::InSine);
    fall.OnComplete([this] { OnImpact(); });
}

void FireNukeCommand::OnImpact() {
    constexpr float kExplosionHeight = 0.1f;
    _spawnedNuke->bombCamera->priority = 0;
    DealDamage();
    ShowExplosion(WithY(_spawnedNuke->Object()->Position(), kExplosionHeight));
    // The missile is destroyed last, since both the damage and the explosion take their place from
    // its position.
    _spawnedNuke->Object()->Destroy();
}

void FireNukeCommand::DealDamage() const {
    constexpr int kDamage = 99999;
    const Vec3 center = _spawnedNuke->Object()->Position();
    for (Collider* hit : physics::OverlapSphere(center, _spawnedNuke->nukeRadius, LayerMask::Of({"Enemy"}))) {
        auto* unit = hit->Object()->Get<BaseUnitMono>();
        // Skipping the dead also keeps a unit with several colliders in the sphere from being hit
        // again once it has died.
        if (unit && !unit->IsDead() && unit->GetUnitVo()->team != 0) unit->TakeDamage(kDamage);
    }
}

void FireNukeCommand::ShowExplosion(Vec3 point) {
    constexpr int kExplosionCameraPriority = 200;
    const auto* prefab = _prefabModel->FindPrefabOfType<NukeBombExplosion>();
    // With no explosion to wait for, control goes back to the player at once.
    if (!prefab) return Finish();

    const Handle explosion = prefab->Object()->Instantiate(_context, point, kNoRotation)->Get<NukeBombExplosion>();
    explosion->nukeCamera->priority = kExplosionCameraPriority;
    explosion->NukeGoBrrr();
    _gameplaySignals->OnNukeExploded.Dispatch();

    const Tween aftermath = tween::Delay(this, explosion->duration, [this, explosion] {
        // It went with its level, and the next one has its own business.
        if (!explosion) return;
        explosion->nukeCamera->priority = 0;
        explosion->Object()->Destroy();
        Finish();
    });
    // The explosion is timed in real seconds, whatever the game's time scale.
    aftermath.Unscaled();
}

void FireNukeCommand::Finish() {
    _gameplaySignals->SetAllowPlayerControl.Dispatch(true);
    // The blast may have thinned out or emptied clusters, so those calculated before the launch no
    // longer hold.
    _gameplaySignals->CalculateEnemyClusters.Dispatch();
}

void InstantFireNukeCommand::Execute() {
    constexpr float kRealSecondsToRestock = 2;
    auto* silo = FindHqComponent<NukeHqBuildingMono>(*_runtimeHqModel, BuildingType::NUKE_BUILDING);
    if (!silo) return;

    silo->CloseLid();
    silo->ReleaseButton();
    silo->DisableNukeVisual();
    silo->ResetFireTimerWithDelay(NukeBuildingVo::kExtraRechargeSeconds);
    // The tween belongs to the silo, the object its callback works on, and not to this command. It
    // counts real seconds, so the silo shows its nuke again after two of them even in slowed time.
    tween::Delay(silo, kRealSecondsToRestock, [silo] { silo->EnableNukeVisual(); }).Unscaled();
    commandBinder->RunCommand<FireNukeCommand>(silo);
    EventLogs::RunNukeFireLog(*commandBinder);
}

void TeleportPlayerToNukeCommand::Execute() {
    if (const auto silo = _runtimeHqModel->GetBuildingByType(BuildingType::NUKE_BUILDING))
        Required(_runtimeUnitModel->GetPlayer())->gameObjectRef->SetPosition(silo->gameObjectRef->Position());
}

}  // namespace fb
