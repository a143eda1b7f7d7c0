/*
 * Supplies the tank's side of the loops that `VehicleUnit` runs in the physics step: when it has
 * arrived, how fast it drives and how it attacks. `SetAimAt` hands the chosen target to the turret
 * mechanism, and `Attack` holds its fire until that mechanism reports that it is aimed.
 */
#include "game/entities/units/tank_unit.h"

#include "game/entities/animation/tank_mechanism.h"
#include "game/entities/movement/vehicle_controller.h"
#include "game/entities/weapons/weapons.h"

namespace fb {

void TankUnit::ListFields(Fields& fields) {
    VehicleUnit::ListFields(fields);
    fields("vehicleController", vehicleController)("tankMechanism", tankMechanism);
}

void TankUnit::AutoFind() { tankMechanism = Object()->GetInChildren<TankMechanism>(); }

SceneObject* TankUnit::AimAt() const { return tankMechanism->aimAt; }

void TankUnit::SetAimAt(SceneObject* target) { tankMechanism->aimAt = target; }

bool TankUnit::IsAimed() const { return tankMechanism->IsAimed(); }

bool TankUnit::IsArrivedToDestination() const {
    constexpr float kArrivalDistance = 0.1f;
    return Distance(Object()->Position(), aiFeatures.destination) < kArrivalDistance;
}

float TankUnit::TankBodyRotToDestAngle() const {
    return Angle(Object()->Forward(), DirectionTo(aiFeatures.destination));
}

float TankUnit::DrivingSpeed() const {
    constexpr float kCrawl = 0.05f;
    constexpr float kCrawlAngle = 90;
    // The further the nose is off course, the slower it drives. At `speed` 4 and 45 degrees off,
    // the result is halfway from 4 to 0.05, or 2.025. Zero is handled apart, since the blend would
    // otherwise make a fixed tank creep.
    return speed == 0 ? 0 : Lerp(speed, kCrawl, TankBodyRotToDestAngle() / kCrawlAngle);
}

void TankUnit::Attack() {
    if (IsAimed() && CanFire()) {
        EquippedWeapon()->DoFireEffect();
        FireProjectileToCurrentTarget();
    } else if (speed == 0) {
        // Motion at speed 0 goes nowhere, so only the turning part of `Move` has an effect here.
        Move(DirectionTo(currentTarget->Object()->Position()));
    }
}

void TankUnit::FireProjectileToCurrentTarget() {
    constexpr int kAuraBonusFactor = 100;
    if (currentTarget->IsDead()) return;
    ProjectileSpawnArgsVo shot = PlainShot();
    shot.target = currentTarget;
    // The power-up multiplies the aura's bonus alone.
    if (Record().isLeaderEffect) shot.damage += static_cast<int>(DamageFactor() * kAuraBonusFactor * shot.damage);
    SpawnProjectile(shot);
}

void TankUnit::SetIntact(bool isIntact) {
    VehicleUnit::SetIntact(isIntact);
    tankMechanism->SetEnabled(isIntact);
    // A recoil still under way would go on moving the wreck. A weapon of another type is passed
    // over.
    if (auto* cannon = dynamic_cast<TankCannon*>(EquippedWeapon())) cannon->StopRecoil();
}

}  // namespace fb
