/*
 * Registers the component types of this part of the game with the registry it is given, grouped as
 * ground mounts, the plane, vehicle motion and dropped props. A new component type in one of the
 * included headers must also be named here for this call to register it.
 */
#include "game/entities/mount_types.h"

#include "game/entities/mounts/horse_mount.h"
#include "game/entities/mounts/mech_mount.h"
#include "game/entities/mounts/plane_controller.h"
#include "game/entities/mounts/plane_mount.h"
#include "game/entities/mounts/wheeled_mounts.h"
#include "game/entities/props/drop_box.h"
#include "game/entities/props/drop_box_building_mono.h"
#include "game/entities/props/drop_pod_building_mono.h"
#include "game/entities/vehicles/destroyed_vehicle.h"
#include "game/entities/vehicles/vehicle_motions.h"

namespace fb {

void AddMountTypes(ComponentTypes& types) {
    types.Add<HorseMount, AnimalLocomotion, JeepMount, MotorcycleMount, MechMount>();
    types.Add<PlaneMount, PlaneController, PlaneAnimation>();
    types.Add<DestroyedVehicle, VelocityBasedCarAnimation, WheelRotator>();
    types.Add<DropBox, DropBoxBuildingMono, DropPodBuildingMono>();
}

}  // namespace fb
