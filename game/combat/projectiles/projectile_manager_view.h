#pragma once

#include <array>
#include <deque>
#include <memory>
#include <vector>

#include "engine/core/event.h"
#include "engine/physics/physics.h"
#include "engine/scene/templates.h"
#include "framework/views/pool_views.h"
#include "game/core/records/combat_vos.h"
#include "game/entities/entity_set.h"

namespace fb {

class BaseGameEntityVo;
class BulletHolder;
class Camera;
class ImpulseSource;
class ParticleSystem;

/// Flies every shot of the game. Whether a shot hits is rolled when it is fired; the damage is dealt when it arrives.
/// Small arms are drawn by two rings of particle systems, and shells are pooled objects.
class ProjectileManagerView : public MVCPoolView {
public:
    static constexpr int kNoSlot = -1;

    /// A shot in flight.
    struct Projectile {
        /// Null for a shot that is drawn by particles, which has the two slots in its place.
        Handle<BulletHolder> sourceObject;
        int tempParticleIndex = kNoSlot;
        int tempParticleHitIndex = kNoSlot;
        bool doNotPlayHitAnim = false;
        ProjectileSpawnArgsVo projectileSpawnArgsVo;
        /// The target's record at the shot. By the arrival its object may show somebody else.
        std::shared_ptr<BaseGameEntityVo> targetVo;
        /// Where it arrives.
        Vec3 calculatedTarget = kZero;
        float spawnTime = 0;
        float eta = 0;
        bool isHit = false;
        bool useArc = false;
        WeaponType weaponType = WeaponType::NONE;
    };

    /// A shell that has arrived, and stays out of the pool while its explosion plays.
    struct ProjectileDestroy {
        Handle<BulletHolder> sourceObject;
        float enqueueTime = 0;
    };

    /// At the muzzle, for every request.
    Event<Vec3, WeaponType> OnProjectileSpawned;
    /// At the point of arrival, for misses too.
    Event<Vec3, WeaponType> OnProjectileHit;

    /// Those whose shots it flies.
    EntitySet<BaseEntityMono> units;
    /// In the order of firing.
    std::vector<Projectile> projectileList;
    std::deque<ProjectileDestroy> projectileDestroyList;
    LayerMask projectileCastMask;
    /// Tracers and their impacts. When all are in use, a new shot takes over the oldest.
    std::vector<Handle<ParticleSystem>> mauserParticles, mauserHitParticles;
    Handle<ImpulseSource> explosionShake;

    void OnUnitAdded(const UnitVo& unit);
    void OnUnitRemoved(const UnitVo& unit);
    void OnUnitsLoaded(const std::vector<std::shared_ptr<UnitVo>>& allUnits);

    void SpawnProjectile(const ProjectileSpawnArgsVo& request);
    void SpawnNormalProjectile(const ProjectileSpawnArgsVo& request);
    void SpawnNormalArcProjectile(const ProjectileSpawnArgsVo& request);
    /// Four pellets at each of up to three opponents around the target.
    void SpawnShotgunProjectile(const ProjectileSpawnArgsVo& request);
    void HitProjectile(const Projectile& projectile);

    /// Stops listening to the units and returns the spent shells. Shots in flight stay.
    void RemoveAll();

    void ListFields(Fields& fields) override;

private:
    static constexpr size_t kHitBufferSize = 256;

    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

    void LaunchTracer(Projectile projectile, bool isVisible);
    void LaunchShell(Projectile projectile);
    void Fly(const Projectile& projectile) const;
    void DamageAround(Vec3 center, const ProjectileSpawnArgsVo& request);
    void Shake(Vec3 point) const;
    std::span<RayHit> CollidersAround(Vec3 center, float radius);
    Routine ReturnSpentShells();

    /// The rings are `_particleCount` copies of each.
    TemplateRef _pfMauserParticle, _pfMauserHitParticle;
    int _particleCount = 0;

    std::array<RayHit, kHitBufferSize> _hitBuffer;
    /// This frame's arrivals; a member only to keep its memory.
    std::vector<Projectile> _arrivals;
    Camera* _mainCamera = nullptr;
    int _nextMauserParticleIndex = 0;
    int _nextMauserHitParticleIndex = 0;
};

}  // namespace fb
