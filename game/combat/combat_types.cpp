/*
 * Hands the camera, sound, projectile and cluster components to the given type table in one call,
 * with the headers that define them included here.
 */
#include "game/combat/combat_types.h"

#include "game/combat/orders/enemy_cluster_manager.h"
#include "game/combat/projectiles/projectile_manager_view.h"
#include "game/entities/clusters/unit_cluster.h"
#include "game/presentation/camera/camera_manager.h"
#include "game/presentation/sound/sound_manager.h"

namespace fb {

void AddCombatTypes(ComponentTypes& types) {
    types.Add<CameraManagerView, SoundManagerView, ProjectileManagerView, EnemyClusterManagerView, UnitCluster>();
}

}  // namespace fb
