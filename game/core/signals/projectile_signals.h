/*
 * Groups a spawn request with reports of spawns and hits, which carry a `WeaponType`.
 */
#pragma once

#include "framework/kernel/signal.h"
#include "game/core/records/combat_vos.h"

namespace fb {

/// Shots.
struct ProjectileSignals {
    Signal<ProjectileSpawnArgsVo> SpawnProjectile;
    Signal<Vec3, WeaponType> OnProjectileSpawned;
    Signal<Vec3, WeaponType> OnProjectileHit;
};

}  // namespace fb
