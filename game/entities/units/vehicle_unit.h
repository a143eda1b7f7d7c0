#pragma once

#include <vector>

#include "engine/render/material.h"
#include "game/entities/animation/hit_flash.h"
#include "game/entities/units/combat_unit.h"

namespace fb {

class MeshRenderer;
class TankExplosion;
class VehicleController;

/// What tanks and helicopters share. They act in the physics step, flash when hit and blow apart when they die.
class VehicleUnit : public CombatUnit {
public:
    Handle<TankExplosion> tankExplosion;
    /// Units a second.
    float speed = 0;
    std::vector<Handle<MeshRenderer>> highlightRenderers;
    Material hitMaterial, defaultMaterial;

    void MoveTo(Vec3 point, Vec3 lookAtUponFinish = kZero);
    void StopMoveTo(bool teleport);
    /// Drives on for one step, and turns the body that way.
    void Move(Vec3 direction);
    virtual bool IsArrivedToDestination() const = 0;
    bool UsePathFinding() const { return aiFeatures.usePathFindingIfAvailable; }

    bool CanInteract() const override { return false; }
    void TakeDamage(int amount) override;
    /// Forbidding it also drops the target.
    void AllowAutonomousCombat(bool allow) override;
    void OnUnitVoUpdated() override;
    void OnGetFromPool() override;
    void OnReturnFromPool() override;
    void ListFields(Fields& fields) override;

protected:
    void OnUnitVoSet(const std::shared_ptr<BaseGameEntityVo>& vo) override;
    void OnUnitDied() override;

    virtual VehicleController& Controller() const = 0;
    /// The weapon that it uses, whatever its record says.
    virtual WeaponType MainWeapon() const = 0;
    virtual float DrivingSpeed() const { return speed; }
    /// Points the weapon at an object, or at none.
    virtual void SetAimAt(SceneObject* target) = 0;
    /// One step against a target that is in range.
    virtual void Attack() = 0;
    /// Switches off, or on again, all that would move or stop a wreck.
    virtual void SetIntact(bool isIntact);

private:
    void OnPhysicsStep() override;
    void OnLateUpdate() override;
    void Paint(const Material& material);
    void MovementLoop();
    void CombatLoop();
    void SetTarget(BaseUnitMono* target);

    HitFlash _hitFlash;
};

}  // namespace fb
