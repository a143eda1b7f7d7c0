#pragma once

#include <memory>
#include <vector>

#include "game/core/config/foot_soldier_mesh_map.h"
#include "game/entities/units/infantry_unit.h"

namespace fb {

class UnitController;

/// A soldier of either side. He walks where he is sent and, when allowed to, picks targets, turns to them and fires.
class FootSolider : public InfantryUnit {
public:
    /// The mesh map's key for each unit level; the levels wrap around.
    std::vector<int> unitMeshMapPerLevel;
    FootSoldierMeshMap footSoldierMeshMap;
    /// The parts that change with the level. Found at creation when the template lists none.
    std::vector<Handle<MeshRenderer>> boneMeshes;
    Handle<UnitController> unitController;
    /// Units a second; the levels wrap around.
    std::vector<float> speedPerLevel;
    bool lookAtMovementDir = true;
    bool applyAnimationOverriderForWeapon = true;
    /// Each may be missing.
    Handle<SceneObject> buffEffect, powerEffect, injuredIcon;
    Handle<SceneObject> aimAt;
    /// When he last had to turn to aim.
    float lastAimRotationTime = 0;

    float Speed() const;
    bool IsArrivedToDestination() const;
    bool IsAimed() const;
    /// Alive and standing still.
    bool CanInteract() const override;

    /// On a priority walk he does not stop to fight.
    void MoveTo(Vec3 point, Vec3 lookAtUponFinish = kZero, bool isPriority = false);
    void StopMoveTo(bool teleport);
    /// One frame's step. A direction longer than 1 is faster.
    void Move(Vec3 direction);
    /// Back to full health and without orders. `markedAsInjured` stays.
    virtual void Revive();

    void PlayIdleAnimation();
    void PlayShootAnimation();
    void PlayInjuredAnimation();
    virtual void PlayDieAnimation();
    /// Does nothing: only the player rides, and his animator seats him.
    void PlayHorseMount() {}
    /// Shows the icon while he lies waiting for a stretcher.
    void UpdateInjuredVisuals();
    void SetPowerEffect(bool isShown);
    /// Does nothing: a soldier's body is solid for as long as he lives.
    void SetPhysicsEnabled(bool /*isEnabled*/) {}
    void AutoFindBoneMesh();

    void SetVo(std::shared_ptr<BaseGameEntityVo> vo) override;
    void OnUnitVoUpdated() override;
    void OnGetFromPool() override;
    void OnReturnFromPool() override;
    void UpdateTick() override;
    void LateUpdateTick() override;
    void ListFields(Fields& fields) override;

protected:
    void OnCreate() override;
    void OnUnitDied() override;
    void OnCachedTransformApplied() override;

    virtual void UpdateUnitWithLevel();
    virtual void MovementLoop();
    virtual void AnimatorParametersLoop();

    void SetTarget(BaseUnitMono* target);
    /// Turns him the way he last moved, if that step was longer than `shortestStep`.
    void FaceMovement(float shortestStep);
    void SetSolid(bool isSolid);

private:
    void CombatLoop();
    void AimAndFire();
    float Haste() const;
    void OverrideWeaponAnimation();
    void UpdateBuff();
    void ClearBuff();

    bool _isLastWayPointProiority = false;
    bool _hasGivenMoveOrder = false;
};

}  // namespace fb
