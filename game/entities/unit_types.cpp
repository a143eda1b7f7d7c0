/*
 * Hands the engine's `ComponentTypes` the component classes of units, through `Add` calls that
 * take lists of classes as template arguments. It keeps no state of its own, and the includes
 * supply the definitions of the classes it names.
 */
#include "game/entities/unit_types.h"

#include "game/entities/animation/flag_pole.h"
#include "game/entities/animation/player_weapon_pose.h"
#include "game/entities/animation/tank_explosion.h"
#include "game/entities/animation/tank_mechanism.h"
#include "game/entities/animation/unit_animation.h"
#include "game/entities/interaction/detector_trigger.h"
#include "game/entities/interaction/interactables.h"
#include "game/entities/interaction/player_presence.h"
#include "game/entities/interaction/trigger_util.h"
#include "game/entities/movement/unit_controller.h"
#include "game/entities/movement/vehicle_controller.h"
#include "game/entities/units/destructible_building.h"
#include "game/entities/units/helicopter_unit.h"
#include "game/entities/units/leader_effect.h"
#include "game/entities/units/life_saver_unit.h"
#include "game/entities/units/mine_unit.h"
#include "game/entities/units/minigun_unit.h"
#include "game/entities/units/player_soldier.h"
#include "game/entities/units/tank_unit.h"
#include "game/entities/weapons/weapon_list.h"
#include "game/entities/weapons/weapons.h"

namespace fb {

// The lists are resolved at compile time, so a class that is renamed or removed breaks the build
// here rather than a template at load time.
void AddUnitTypes(ComponentTypes& types) {
    // `BaseUnitMono` is listed beside its subclasses, while `CombatUnit` and `InfantryUnit`, the
    // layers under `FootSolider`, are not.
    types.Add<BaseUnitMono, FootSolider, PlayerSoldier, TankUnit, HelicopterUnit, MinigunUnit>();
    types.Add<MineUnit, LifeSaverUnit, DestructibleBuilding, LeaderEffect>();

    types.Add<WeaponList, MauserWeapon, ShotgunWeapon, BazookaWeapon, FlameThrowerWeapon, MinigunWeapon, TankCannon>();
    types.Add<MortarWeapon, HelicopterRocketWeapon, MeleeWeapon, BombWeapon, MechWeapon>();

    types.Add<UnitController, VehicleController, HelicopterController>();

    types.Add<GenericBuildingInteractable, GenericSceneObjectInteractable, GenericUnitInteractable>();
    types.Add<UpgradeSlotInteractable, TriggerUtil, DetectorTrigger, OnPlayerPresentTrigger>();
    types.Add<ShowObjectOnPlayerPresent, HideObjectOnPlayerPresent, TransformObjectOnPlayerPresent>();

    // `HelicopterRocket` goes with the animation behaviours and is a separate class from the
    // `HelicopterRocketWeapon` above.
    types.Add<UnitAnimation, FlagPole, TankExplosion, TankMechanism, HelicopterRocket>();
    types.Add<PlayerGunRootAnimationHandler, PlayerWeaponAnimatorRigBlend>();
}

}  // namespace fb
