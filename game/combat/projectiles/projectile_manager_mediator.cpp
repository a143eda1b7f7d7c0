/*
 * Passes units and spawn requests to the projectile view from the level's start on, and forwards
 * the view's own spawn and hit events to the signals from registration on.
 */
#include "game/combat/projectiles/projectile_manager_mediator.h"

#include "game/combat/projectiles/projectile_manager_view.h"
#include "game/core/models/runtime_unit_model.h"
#include "game/core/signals/level_signals.h"
#include "game/core/signals/model_signals.h"
#include "game/core/signals/projectile_signals.h"

namespace fb {

void ProjectileManagerMediator::OnRegister() {
    Listen(_levelSignals->LevelStart, &ProjectileManagerMediator::OnLevelStart);
    Forward(view->OnProjectileSpawned, _projectileSignals->OnProjectileSpawned);
    Forward(view->OnProjectileHit, _projectileSignals->OnProjectileHit);
}

void ProjectileManagerMediator::OnRemove() {
    _hasLevelStarted = false;
    view->RemoveAll();
}

void ProjectileManagerMediator::OnLevelStart() {
    // Runs on a second start too, so the view gets the units of that start as well. The listeners
    // below are added only once, or each request would fire two shots.
    view->OnUnitsLoaded(_runtimeUnitModel->AllUnits());
    // A level whose restore failed starts a second time.
    if (std::exchange(_hasLevelStarted, true)) return;

    Listen(_modelSignals->OnUnitAdded, [this](const std::shared_ptr<UnitVo>& unit) { view->OnUnitAdded(*unit); });
    Listen(_modelSignals->OnUnitRemoved, [this](const std::shared_ptr<UnitVo>& unit) { view->OnUnitRemoved(*unit); });
    Listen(_projectileSignals->SpawnProjectile,
           [this](const ProjectileSpawnArgsVo& request) { view->SpawnProjectile(request); });
}

}  // namespace fb
