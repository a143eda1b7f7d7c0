/*
 * Lets a player steer the plane's control point and drops its bombs without being asked. Move
 * hands the direction to the controller once allowControl is set, while OnUpdate keeps the ground
 * marker below the control point, looks for enemies around it and bombs there. Taking the plane
 * from the pool and returning it both go through ReleaseControls, so no steering outlives a use.
 */
#include "game/entities/mounts/plane_mount.h"

#include <utility>

#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/time/tween.h"
#include "game/entities/mounts/plane_controller.h"
#include "game/entities/mounts/seating.h"
#include "game/entities/units/player_soldier.h"
#include "game/entities/vehicles/destroyed_vehicle.h"
#include "game/entities/weapons/base_weapon.h"
#include "services/hooks/panels.h"
#include "services/hooks/rewards.h"

namespace fb {

void PlaneMount::ListFields(Fields& fields) {
    BaseMount::ListFields(fields);
    fields("ridePoint", ridePoint)("driverRootPos", driverRootPos)("pfDestroyed", pfDestroyed);
    fields("planeController", planeController)("baseWeapon", baseWeapon);
    fields("speed", speed)("detectRadius", detectRadius)("hitPointIndicator", hitPointIndicator);
}

// Life

void PlaneMount::OnGetFromPool() {
    BaseMount::OnGetFromPool();
    ReleaseControls();
    planeController->SetDetectCollisions(true);
    bombCount = 0;
}

void PlaneMount::OnReturnFromPool() {
    BaseMount::OnReturnFromPool();
    ReleaseControls();
    // Move took the visible plane out from under this object; it goes back so that the two are
    // pooled together.
    planeController->SetControlRootIn();
}

void PlaneMount::OnUnitDied() {
    constexpr float kTumble = 720;
    // The wreck starts from the visible plane, which can lag behind the control point, so the swap
    // does not jump.
    const SceneObject& body = *planeController->planeMovementRoot;
    SceneObject* wreck = pfDestroyed->Instantiate(Object()->Parent(), body.Position(), body.Rotation());
    RigidBody& wreckBody = *wreck->Require<DestroyedVehicle>()->rb;
    wreckBody.SetVelocity(body.Forward() * speed);
    wreckBody.SetAngularVelocity(wreck->Right() * kTumble);
}

// Flying

void PlaneMount::AttachDriver(PlayerSoldier* playerSoldier) {
    if (HasDriver()) return;
    // Set before seating, so HasDriver already holds when SeatDriver notifies the player.
    currentDriver = playerSoldier;
    SeatDriver(*playerSoldier, this,
               {.anchor = driverRootPos, .ridePoint = ridePoint, .bodyUpdate = FakeChild::UpdateType::LATE});
}

void PlaneMount::DetachCurrentDriver() {
    if (!HasDriver()) return;
    // Cleared before the player is told, so HasDriver is false by then and a nested call returns
    // at once.
    PlayerSoldier& pilot = *std::exchange(currentDriver, nullptr);
    UnseatDriver(pilot);
    // Getting off puts him on the ground, but from a plane that is going down he bails out.
    if (IsDead()) pilot.Object()->SetPosition(Object()->Position());
}

void PlaneMount::Move(Vec3 direction) {
    if (allowControl) {
        if (!planeController->isControlRootOut) planeController->SetControlRootOut();
        planeController->Motion(direction, speed);
    }
    SoundLoop(Length(direction));
}

void PlaneMount::ReleaseControls() {
    tween::Kill(Object());
    allowControl = false;
    // A direction holds until the next one, so without this the last would go on steering.
    planeController->Motion(kZero, 0);
}

// Bombing

void PlaneMount::OnUpdate() {
    PlaceMarker();
    // The sphere check comes last, so it runs only with a bomb left and a weapon ready.
    if (bombCount > 0 && baseWeapon->CanFire(Record().team == 0) && IsThereEnemy()) DropBomb();
}

void PlaneMount::PlaceMarker() {
    constexpr float kLowestAimingHeight = 8;
    constexpr float kMarkerHeight = 0.1f;
    const Vec3 position = Object()->Position();
    hitPointIndicator->SetActive(position.y > kLowestAimingHeight);
    hitPointIndicator->SetPose(WithY(position, kMarkerHeight), Euler(90, 0, 0));
}

bool PlaneMount::IsThereEnemy() const {
    return physics::CheckSphere(hitPointIndicator->Position(), detectRadius, LayerMask::Of({"Enemy"}));
}

void PlaneMount::DropBomb() {
    baseWeapon->DoFireEffect();
    --bombCount;

    const float power = PowerReward::isRewarding && Record().team == 0 ? PowerReward::power : 1;
    ProjectileSpawnArgsVo bomb = baseWeapon->Shot(/*firedTeam=*/0);
    bomb.targetAsVector = hitPointIndicator->Position();
    // The reward multiplies the upgrade as well, and the cast drops the fraction: damage 50 with
    // an upgrade of 10.5 gives 60 at power 1 and 121 at power 2.
    bomb.damage = static_cast<int>(power * (bomb.damage + PlaneUpgrades::GetDamageFloat()));
    SpawnProjectile(bomb);
}

}  // namespace fb
