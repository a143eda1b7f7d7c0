/*
 * Adds the component types of the base's buildings, the nuke and their small animations to the
 * registry that the caller passes in. Each type is named as a template argument, which is why the
 * headers of all of them are included here.
 */
#include "game/entities/buildings/building_types.h"

#include "game/entities/animation/bullet_holder.h"
#include "game/entities/animation/parachute.h"
#include "game/entities/animation/prop_motions.h"
#include "game/entities/animation/rectangle_progress.h"
#include "game/entities/animation/upgrade_animation.h"
#include "game/entities/buildings/airport_hq_building_mono.h"
#include "game/entities/buildings/ammo_hq_building_mono.h"
#include "game/entities/buildings/basic_building.h"
#include "game/entities/buildings/exchanged_hq_building_mono.h"
#include "game/entities/buildings/hq_building_upgrade_holder.h"
#include "game/entities/buildings/medic_tent_hq_building_mono.h"
#include "game/entities/buildings/mortar_hq_building_mono.h"
#include "game/entities/buildings/mount_hq_building_mono.h"
#include "game/entities/buildings/nuke_bomb.h"
#include "game/entities/buildings/nuke_hq_building_mono.h"
#include "game/entities/buildings/rank_area_hq_building_mono.h"
#include "game/entities/buildings/spawner_hq_building_mono.h"
#include "game/entities/buildings/statue_building_mono.h"
#include "game/entities/buildings/storage_hq_building_mono.h"
#include "game/entities/buildings/unit_stacking_hq_building_mono.h"

namespace fb {

void AddBuildingTypes(ComponentTypes& types) {
    // The concrete buildings of the base. The shared classes BaseHqBuildingMono and
    // PlainHqBuildingMono are left out, as they serve only as bases for these.
    types.Add<BasicBuilding, AmmoHqBuildingMono, AirportHqBuildingMono, NukeHqBuildingMono, MountHqBuildingMono,
              MedicTentHqBuildingMono, StorageHqBuildingMono, StatueBuildingMono, RankAreaHqBuildingMono,
              SpawnerHqBuildingMono, UnitStackingHqBuildingMono, MortarHqBuildingMono, ExchangedHqBuildingMono>();
    // Parts that go with a building but are no building themselves. The ammunition press looks for
    // HqBuildingUpgradeHolder below its level root to find the price.
    types.Add<HqBuildingUpgradeHolder, NukeBomb, NukeBombExplosion>();
    types.Add<TentBuildingUpgradeAnimation, UnitUpgradeAnimation, RectangleProgress, PlayDiscIndicatorAnimation,
              LookAtPositionDifference, RotateToCamera, Parachute, BulletHolder, MortarBulletHolder>();
}

}  // namespace fb
