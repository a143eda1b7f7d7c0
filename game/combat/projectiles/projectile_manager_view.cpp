/*
 * Rolls, launches, moves and lands the shots. A request becomes one or more Projectile records, or
 * none if it can't be launched, each with its hit, end point and arrival time fixed at firing. A
 * record is drawn either by slots in the two particle rings or by a pooled shell, and waits in
 * projectileList. OnUpdate moves the records and strikes with those whose time is up. Shells that
 * have struck wait in projectileDestroyList until a routine puts them back in the pool.
 */
#include "game/combat/projectiles/projectile_manager_view.h"

#include <ranges>

#include "engine/camera/virtual_camera.h"
#include "engine/core/random.h"
#include "engine/platform/haptics.h"
#include "engine/render/particle_system.h"
#include "engine/time/clock.h"
#include "game/core/rules/component_of.h"
#include "game/entities/animation/bullet_holder.h"
#include "game/entities/units/base_unit_mono.h"

namespace fb {
namespace {

using Projectile = ProjectileManagerView::Projectile;

constexpr float kAimHeight = 1;
constexpr float kMissOvershoot = 10;
constexpr float kMissScatter = 5;
constexpr float kArcPeak = 15;
constexpr float kSpentShellSeconds = 3;
constexpr float kShakeVelocity = 0.1f;

constexpr int kPelletsPerUnit = 4;
/// The other pellets are for show, and always miss.
constexpr int kRolledPelletsPerUnit = 2;
/// A blast that has rolled more often than this takes on no further unit.
constexpr int kShotgunRollLimit = 4;
constexpr float kPelletLift = 0.5f;

bool RollHit(const ProjectileSpawnArgsVo& request) { return Random::Value() < request.damageChance; }

/// Where a shot along `way` ends. A miss flies past its aim, and strays.
Vec3 ArrivalPoint(Vec3 muzzle, Vec3 way, bool isHit) {
    if (isHit) return muzzle + way;
    // With the aim 20 away, a miss flies 30 from the muzzle and then strays by up to 5. The
    // scatter has no height, so it only shifts the point sideways.
    return muzzle + way + Normalized(way) * kMissOvershoot + WithY(Random::InsideUnitSphere(), 0) * kMissScatter;
}

Projectile FireAt(Vec3 point, const ProjectileSpawnArgsVo& request, bool isHit) {
    Projectile projectile;
    projectile.projectileSpawnArgsVo = request;
    if (request.target) projectile.targetVo = request.target->GetBaseGameEntityVo();
    projectile.calculatedTarget = point;
    projectile.spawnTime = Time::Now();
    projectile.eta = Time::Now();
    // A distance of 30 at speed 60 takes 0.5 seconds. Without a positive speed the shot is due at
    // once, which also avoids a division by zero.
    if (request.speed > 0) projectile.eta += Distance(request.muzzleStart.position, point) / request.speed;
    projectile.isHit = isHit;
    projectile.weaponType = request.weaponType;
    return projectile;
}

/// Null when the shot has no target, or the target has left the field.
BaseEntityMono* TargetOf(const Projectile& projectile) {
    BaseEntityMono* target = projectile.projectileSpawnArgsVo.target;
    // Compares the object's present record with the one stored at firing, so a shot at a unit that
    // has died can't hurt the unit now using its object.
    const bool isSameLife = target && target->GetBaseGameEntityVo() == projectile.targetVo;
    return isSameLife && target->Object()->IsActiveInHierarchy() ? target : nullptr;
}

// A target still on the field is hit where it stands now, and one that has gone leaves the shot's
// end point. A shot without a target bursts at the requested point, which matters for arcs: their
// end point has the muzzle's height.
Vec3 BlastCenter(const Projectile& projectile) {
    if (const BaseEntityMono* target = TargetOf(projectile)) return target->Object()->Position();
    return projectile.targetVo ? projectile.calculatedTarget : projectile.projectileSpawnArgsVo.targetAsVector;
}

BaseUnitMono* OpponentOf(int team, const RayHit& hit) {
    auto* unit = hit.collider->Object()->Get<BaseUnitMono>();
    return unit && unit->GetUnitVo() && unit->GetUnitVo()->team != team ? unit : nullptr;
}

float ArcHeight(const Projectile& projectile) {
    const float progress = InverseLerp(projectile.spawnTime, projectile.eta, Time::Now());
    // Climbs from 0 to 15 at half time and sinks again; a quarter of the way in, it is about 10.6.
    // Folding the progress at one half makes the descent mirror the climb and end at 0.
    return kArcPeak * std::sin(std::min(progress, 1 - progress) * kPi);
}

bool IsHeavyShell(PoolKey key) {
    return key == PoolKey::Bullet_Tank || key == PoolKey::Bullet_Mortar || key == PoolKey::Bullet_Bomb;
}

// Gives the present slot and moves on: a ring of 3 yields 0, 1, 2, 0. An empty ring would divide
// by zero, hence the check in ListFields.
int TakeSlot(int& next, size_t ringSize) { return std::exchange(next, (next + 1) % static_cast<int>(ringSize)); }

}  // namespace

void ProjectileManagerView::ListFields(Fields& fields) {
    MVCPoolView::ListFields(fields);
    fields("projectileCastMask", projectileCastMask)("explosionShake", explosionShake);
    fields("pfMauserParticle", _pfMauserParticle)("pfMauserHitParticle", _pfMauserHitParticle);
    fields("particleCount", _particleCount);
    fields.Check([this] {
        return _particleCount > 0 && _pfMauserParticle && _pfMauserHitParticle ? "" : "both rings need particles";
    });
}

void ProjectileManagerView::OnCreate() {
    for (int i = 0; i < _particleCount; ++i) {
        mauserParticles.emplace_back(_pfMauserParticle->Instantiate(Object())->Require<ParticleSystem>());
        mauserHitParticles.emplace_back(_pfMauserHitParticle->Instantiate(Object())->Require<ParticleSystem>());
    }
    MVCPoolView::OnCreate();
}

void ProjectileManagerView::OnStart() {
    MVCPoolView::OnStart();
    // Apart from RemoveAll, only this routine returns shells to the pool.
    StartRoutine(ReturnSpentShells());
    _mainCamera = Camera::Main();
}

// The units

void ProjectileManagerView::OnUnitAdded(const UnitVo& unit) {
    auto* entity = ComponentOf<BaseEntityMono>(&unit);
    if (!entity) return;
    // A unit can be handed over again when the level starts twice. Subscribing twice would fire
    // each of its shots twice.
    if (!entity->SpawnProjectile.Contains(this, &ProjectileManagerView::SpawnProjectile))
        entity->SpawnProjectile.Add(this, &ProjectileManagerView::SpawnProjectile);
    units.Add(entity);
}

void ProjectileManagerView::OnUnitRemoved(const UnitVo& unit) {
    auto* entity = ComponentOf<BaseEntityMono>(&unit);
    if (!entity) return;
    entity->SpawnProjectile.RemoveAllOf(this);
    units.Remove(entity);
}

void ProjectileManagerView::OnUnitsLoaded(const std::vector<std::shared_ptr<UnitVo>>& allUnits) {
    for (const auto& unit : allUnits) OnUnitAdded(*unit);
}

void ProjectileManagerView::RemoveAll() {
    // This ends ReturnSpentShells too, so the shells still waiting have to be returned below.
    StopAllRoutines();
    for (BaseEntityMono* entity : units)
        if (entity) entity->SpawnProjectile.RemoveAllOf(this);
    units.Clear();
    for (const ProjectileDestroy& spent : std::exchange(projectileDestroyList, {}))
        if (spent.sourceObject) Pool->Return(spent.sourceObject->Object());
}

// Firing

void ProjectileManagerView::SpawnProjectile(const ProjectileSpawnArgsVo& request) {
    if (request.weaponType == WeaponType::SHOTGUN)
        SpawnShotgunProjectile(request);
    else if (request.useArc)
        SpawnNormalArcProjectile(request);
    else
        SpawnNormalProjectile(request);
    OnProjectileSpawned(request.muzzleStart.position, request.weaponType);
}

void ProjectileManagerView::SpawnNormalProjectile(const ProjectileSpawnArgsVo& request) {
    const bool isHit = RollHit(request);
    const Vec3 muzzle = request.muzzleStart.position;
    const Vec3 aim = request.target ? request.target->Object()->Position() + kUp * kAimHeight : request.targetAsVector;
    Vec3 point = ArrivalPoint(muzzle, aim - muzzle, isHit);
    // A miss aimed downwards can end below height 0: from height 4, with the aim 4 ahead and 3
    // lower, the overshoot leads to -5, which becomes 0. It comes before FireAt, which derives the
    // arrival time from this point.
    point.y = std::max(point.y, 0.f);

    const PoolKey key = request.bulletPoolKey;
    // A flamethrower shot uses the rings only to fly: it shows neither tracer nor impact.
    if (key == PoolKey::Bullet_Mauser || key == PoolKey::Bullet_Flamethrower)
        LaunchTracer(FireAt(point, request, isHit), /*isVisible=*/key == PoolKey::Bullet_Mauser);
    else
        LaunchShell(FireAt(point, request, isHit));
}

void ProjectileManagerView::SpawnNormalArcProjectile(const ProjectileSpawnArgsVo& request) {
    const bool isHit = RollHit(request);
    const Vec3 muzzle = request.muzzleStart.position;
    // The flattened way makes the arrival time count level distance only, while Fly takes the
    // height from ArcHeight. The aim is targetAsVector even if the request has a target.
    Projectile shell = FireAt(ArrivalPoint(muzzle, WithY(request.targetAsVector - muzzle, 0), isHit), request, isHit);
    shell.useArc = true;
    LaunchShell(std::move(shell));
}

void ProjectileManagerView::SpawnShotgunProjectile(const ProjectileSpawnArgsVo& request) {
    if (!request.target) return;
    const Vec3 muzzle = request.muzzleStart.position;

    int rollCount = 0;
    for (const RayHit& hit : CollidersAround(request.target->Object()->Position(), request.range)) {
        BaseUnitMono* unit = OpponentOf(request.firedTeam, hit);
        if (!unit) continue;
        const Vec3 position = unit->Object()->Position();
        const Vec3 way = WithY(position - muzzle, position.y + kPelletLift);
        for (int pellet = 0; pellet < kPelletsPerUnit; ++pellet) {
            const bool isHit = pellet < kRolledPelletsPerUnit && RollHit(request);
            LaunchTracer(FireAt(ArrivalPoint(muzzle, way, isHit), request.WithTarget(unit), isHit), /*isVisible=*/true);
        }
        // The count goes 2, 4, 6, and 6 is above the limit of 4, so the third opponent is the
        // last.
        rollCount += kRolledPelletsPerUnit;
        if (rollCount > kShotgunRollLimit) break;
    }
}

void ProjectileManagerView::LaunchTracer(Projectile projectile, bool isVisible) {
    // Invisible shots need slots as well, because Fly takes a record without a slot for a shell
    // and would use its null object.
    projectile.tempParticleIndex = TakeSlot(_nextMauserParticleIndex, mauserParticles.size());
    projectile.tempParticleHitIndex = TakeSlot(_nextMauserHitParticleIndex, mauserHitParticles.size());
    projectile.doNotPlayHitAnim = !isVisible;

    ParticleSystem* tracer = mauserParticles[projectile.tempParticleIndex];
    tracer->Stop();
    tracer->Object()->SetPosition(projectile.projectileSpawnArgsVo.muzzleStart.position);
    if (isVisible) tracer->Play();
    // The end point is already known, so the impact is placed now and only played on arrival.
    mauserHitParticles[projectile.tempParticleHitIndex]->Object()->SetPosition(projectile.calculatedTarget);
    projectileList.push_back(std::move(projectile));
}

void ProjectileManagerView::LaunchShell(Projectile projectile) {
    const ProjectileSpawnArgsVo& request = projectile.projectileSpawnArgsVo;
    SceneObject* shell = Pool->Get(PoolName(request.bulletPoolKey), Object());
    // Without a pooled object the shot is dropped: no flight, no hit event, no damage.
    if (!shell) return;
    shell->SetPosition(request.muzzleStart.position);
    projectile.sourceObject = shell->Require<BulletHolder>();
    projectileList.push_back(std::move(projectile));
}

// Flight

void ProjectileManagerView::OnUpdate() {
    if (Time::Delta() == 0) return;
    // The clock is read once, so collecting and erasing pick the same shots. One that is due
    // exactly now waits for a later frame.
    const auto hasArrived = [now = Time::Now()](const Projectile& projectile) { return projectile.eta < now; };

    // The arrivals leave the list before they strike, since a death may lead to further shots.
    _arrivals.clear();
    for (const Projectile& projectile : projectileList) {
        Fly(projectile);
        if (hasArrived(projectile)) _arrivals.push_back(projectile);
    }
    if (_arrivals.empty()) return;
    std::erase_if(projectileList, hasArrived);
    // Strikes in reverse order of firing. Shots fired meanwhile join projectileList, so this walk
    // is not disturbed.
    for (const Projectile& projectile : _arrivals | std::views::reverse) HitProjectile(projectile);
}

void ProjectileManagerView::Fly(const Projectile& projectile) const {
    SceneObject* object = projectile.tempParticleIndex == kNoSlot
                              ? projectile.sourceObject->Object()
                              : mauserParticles[projectile.tempParticleIndex]->Object();
    const Vec3 goal = projectile.calculatedTarget;
    const float step = projectile.projectileSpawnArgsVo.speed * Time::Delta();
    // The shell is put at the goal's height before the step, so the whole step covers level
    // distance. Otherwise the arc's height would use up part of it, and the shell would lag behind
    // its arrival time.
    if (projectile.useArc)
        object->SetPosition(WithY(MoveTowards(WithY(object->Position(), goal.y), goal, step), ArcHeight(projectile)));
    else
        object->SetPosition(MoveTowards(object->Position(), goal, step));
}

// Arrival

void ProjectileManagerView::HitProjectile(const Projectile& projectile) {
    const ProjectileSpawnArgsVo& request = projectile.projectileSpawnArgsVo;
    const bool isSplash = request.range > 0;
    OnProjectileHit(projectile.calculatedTarget, projectile.weaponType);

    if (projectile.sourceObject) {
        projectile.sourceObject->PlayHitParticle();
        // Appending in order of arrival keeps the oldest shell at the front, which
        // ReturnSpentShells relies on.
        projectileDestroyList.push_back({projectile.sourceObject, Time::Now()});
    } else if (!isSplash && !projectile.doNotPlayHitAnim) {
        mauserHitParticles.at(projectile.tempParticleHitIndex)->Play();
    }

    if (isSplash) {
        // A missed blast hurts nobody, not even units beside its end point, but a heavy shell
        // still shakes the camera.
        if (projectile.isHit) DamageAround(BlastCenter(projectile), request);
        if (IsHeavyShell(request.bulletPoolKey)) Shake(projectile.calculatedTarget);
    } else if (BaseEntityMono* target = projectile.isHit ? TargetOf(projectile) : nullptr) {
        target->TakeDamage(request.damage);
    }
}

void ProjectileManagerView::DamageAround(Vec3 center, const ProjectileSpawnArgsVo& request) {
    for (const RayHit& hit : CollidersAround(center, request.range))
        if (BaseUnitMono* unit = OpponentOf(request.firedTeam, hit)) unit->TakeDamage(request.damage);
}

void ProjectileManagerView::Shake(Vec3 point) const {
    // Points behind the camera can also fall within 0 to 1, so z has to be positive too. The
    // haptics play even for a point out of view.
    const Vec3 seen = _mainCamera->WorldToViewportPoint(point);
    if (seen.x > 0 && seen.x < 1 && seen.y > 0 && seen.y < 1 && seen.z > 0)
        explosionShake->GenerateImpulseAt(point, kOne * kShakeVelocity);
    Haptics::Play(HapticImpact::MEDIUM);
}

std::span<RayHit> ProjectileManagerView::CollidersAround(Vec3 center, float radius) {
    // A cast of length 0 stays in place, so the radius alone decides. The hits lie in _hitBuffer,
    // at most 256 of them, until the next query overwrites them.
    return physics::SphereCast(center, radius, kForward, /*length=*/0, projectileCastMask, _hitBuffer);
}

Routine ProjectileManagerView::ReturnSpentShells() {
    auto& queue = projectileDestroyList;
    while (IsEnabled()) {
        // The front is the oldest, so the loop can stop at the first shell that is too recent. One
        // that arrived at second 10 goes back in the first frame after second 13.
        for (; !queue.empty() && queue.front().enqueueTime + kSpentShellSeconds < Time::Now(); queue.pop_front())
            Pool->Return(queue.front().sourceObject->Object());
        co_await NextFrame{};
    }
}

}  // namespace fb
