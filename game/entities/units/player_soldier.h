#pragma once

#include <vector>

#include "game/entities/units/foot_solider.h"

namespace fb {

class Animator;
class BaseMount;
class IKControl;
class LeaderEffect;
class ParticleSystem;

/// The soldier whom the player steers. He fires by himself at the nearest enemy, rides mounts and carries the aura.
class PlayerSoldier : public FootSolider {
public:
    /// Its object is the visible body, which a mount seats apart from the unit itself.
    Handle<Animator> animator;
    Handle<IKControl> ikControl;
    /// The look of each unit level; the levels wrap around, and may share an object.
    std::vector<Handle<SceneObject>> visualRoots;
    Handle<ParticleSystem> resurrectParticle, rankUpgradeParticle;
    /// The tags on his back, which are hidden in the plane.
    std::vector<Handle<MeshRenderer>> playerCurrencyVisuals;
    Handle<SceneObject> playerPowerEffect, shieldEffect;
    /// The aura's radius by unit level, clamped.
    std::vector<float> playerBoostRadius;
    float playerBonusHitChancePercentageMultiplier = 0;

    /// Set while control is taken from the player.
    bool forceDisableInteraction = false;
    /// The mount writes this, and then calls `OnMountAttached` or `OnMountDetached`.
    Handle<BaseMount> currentMount;

    void OnMountAttached();
    void OnMountDetached();
    /// His own power effect, unlike a soldier's, is switched by this alone.
    void SetPowerEffect(bool isShown);
    void SetShieldEffect(bool isShown);
    void PlayRankUpgradeParticle();
    /// It works while its object is active.
    LeaderEffect* Aura() const;

    /// A rider counts as standing still, however fast his mount goes.
    bool CanInteract() const override;
    /// A mount takes the damage in his place. The shield spares him, and a horse too.
    void TakeDamage(int amount) override;
    /// Leaves him at the origin, for the caller to place.
    void Revive() override;
    void PlayDieAnimation() override;
    bool ShouldFindNewTarget() override;
    BaseUnitMono* FindClosestTarget() const override;

    void OnUnitVoUpdated() override;
    void OnGetFromPool() override;
    void OnReturnFromPool() override;
    void UpdateTick() override;
    void ListFields(Fields& fields) override;

protected:
    void OnCreate() override;
    void OnUnitVoSet(const std::shared_ptr<BaseGameEntityVo>& vo) override;
    /// Those of his looks, and not the tags that he carries.
    std::vector<Handle<MeshRenderer>> BodyRenderers() const override;
    void UpdateUnitWithLevel() override;
    void AnimatorParametersLoop() override;

private:
    void StopAiming();
    void ReleaseIk();
    void UpdateAura();
    void SetShieldScale();
    void SetRiding(bool isRiding);
    void ResetBodyPose();

    Vec3 _currentLocalMovement = kZero;
    /// Those of `playerCurrencyVisuals` that boarding the plane switched off.
    std::vector<Handle<MeshRenderer>> _hiddenCurrencyVisuals;
    float _defaultPlayerCapsuleColliderRadius = 0;
};

}  // namespace fb
