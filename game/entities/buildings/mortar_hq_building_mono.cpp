/*
 * Plays the mortar's firing effect on request and lists the settings its updater fires by;
 * fireParticle must be set before the first shot.
 */
#include "game/entities/buildings/mortar_hq_building_mono.h"

#include "engine/render/particle_system.h"

namespace fb {

void MortarHqBuildingMono::PlayFireAnimation() { fireParticle->Play(); }

void MortarHqBuildingMono::ListFields(Fields& fields) {
    BaseHqBuildingMono::ListFields(fields);
    fields("fireParticle", fireParticle)("muzzle", muzzle)("attackDelay", attackDelay);
    fields("damageRange", damageRange)("damage", damage)("projectileSpeed", projectileSpeed);
}

}  // namespace fb
