#pragma once

#include "engine/scene/templates.h"
#include "game/entities/mounts/base_mount.h"

namespace fb {

class BaseWeapon;
class PlaneController;

/// The bomber. Its own object is the point that the player steers; it bombs the ground below that by itself.
class PlaneMount : public BaseMount {
public:
    /// Where the driver's visible body sits, and where the unit itself does.
    Handle<SceneObject> ridePoint, driverRootPos;
    /// The wreck, a `DestroyedVehicle`.
    TemplateRef pfDestroyed;
    Handle<PlaneController> planeController;
    Handle<BaseWeapon> baseWeapon;
    int bombCount = 0;
    /// Of the steered point, in units a second.
    float speed = 0;
    /// An enemy this close to the marker is worth a bomb.
    float detectRadius = 0;
    Handle<PlayerSoldier> currentDriver;
    /// Set once the take-off is over.
    bool allowControl = false;
    /// The marker on the ground, where the bombs fall. Its forward points down.
    Handle<SceneObject> hitPointIndicator;

    /// The direction holds until the next call.
    void Move(Vec3 direction) override;
    /// Ends the steering and any take-off, and leaves the steered point where it is.
    void ReleaseControls();
    bool IsThereEnemy() const;

    bool HasDriver() const override { return currentDriver.Get() != nullptr; }
    void AttachDriver(PlayerSoldier* playerSoldier) override;
    void DetachCurrentDriver() override;
    void OnGetFromPool() override;
    void OnReturnFromPool() override;
    void ListFields(Fields& fields) override;

private:
    void OnUpdate() override;
    void OnUnitDied() override;

    void PlaceMarker();
    void DropBomb();
};

}  // namespace fb
