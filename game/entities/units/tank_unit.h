#pragma once

#include "game/entities/units/vehicle_unit.h"

namespace fb {

class TankMechanism;

/// A tank of either side. Its turret aims by itself. With `speed` 0 it only turns on the spot.
class TankUnit : public VehicleUnit {
public:
    Handle<VehicleController> vehicleController;
    Handle<TankMechanism> tankMechanism;

    SceneObject* AimAt() const;
    bool IsAimed() const;
    bool IsArrivedToDestination() const override;
    /// Degrees between its nose and the way to its destination.
    float TankBodyRotToDestAngle() const;
    void AutoFind();

    void ListFields(Fields& fields) override;

private:
    VehicleController& Controller() const override { return *vehicleController; }
    WeaponType MainWeapon() const override { return WeaponType::TANK_CANNON; }
    float DrivingSpeed() const override;
    void SetAimAt(SceneObject* target) override;
    void Attack() override;
    void SetIntact(bool isIntact) override;
    void FireProjectileToCurrentTarget();
};

}  // namespace fb
