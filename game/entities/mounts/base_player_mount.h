#pragma once

#include <vector>

#include "game/entities/mounts/base_mount.h"

namespace fb {

class BaseWeapon;

/// A mount on the ground. Its guns, if it has any, fire at whatever its driver has picked as his target.
class BasePlayerMount : public BaseMount {
public:
    /// Where the driver's visible body sits.
    Handle<SceneObject> ridePoint;
    std::vector<Handle<BaseWeapon>> mountWeapons;
    bool doCombat = false;
    /// Whether there was a target in the last frame.
    bool hasAlreadyDetectATarget = false;
    Handle<PlayerSoldier> currentDriver;
    /// Fires even while the driver himself may not attack.
    bool ignorePlayerCanAttack = false;

    bool HasDriver() const override { return currentDriver.Get() != nullptr; }
    void AttachDriver(PlayerSoldier* playerSoldier) override;
    void DetachCurrentDriver() override;
    void ListFields(Fields& fields) override;

protected:
    void OnUpdate() override;

    /// `NewTarget` and `NoTarget` alternate, and `AimAt` comes in every frame between them.
    virtual void AimAt(Vec3 /*point*/) {}
    virtual void NoTarget() {}
    virtual void NewTarget() {}
    virtual void OnFired() {}

    /// One frame's turn towards a heading, of which only the flat part counts. Next to none leaves it as it is.
    void TurnTowards(Vec3 heading);

private:
    void LoseTarget();
    void Fire(BaseWeapon& weapon, BaseUnitMono& target);
};

}  // namespace fb
