/*
 * Runs the player's own soldier: he picks the closest opponent, aims and shoots on his own, rides
 * mounts, and carries the aura and the reward effects. Two handles steer most of it. currentTarget
 * decides whether he faces his way or his opponent, and currentMount decides who takes a hit,
 * whether he shoots himself and how large the shield is. Aiming switches the spine's IK on, so
 * dying, reviving and mounting release it before they trigger their own animation.
 */
#include "game/entities/units/player_soldier.h"

#include <limits>

#include "engine/animation/animator.h"
#include "engine/animation/rig.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "game/core/records/clamped.h"
#include "game/entities/animation/player_animator.h"
#include "game/entities/mounts/base_mount.h"
#include "game/entities/movement/unit_controller.h"
#include "game/entities/units/leader_effect.h"
#include "game/entities/weapons/base_weapon.h"
#include "game/entities/weapons/weapon_list.h"
#include "services/hooks/ads_manager.h"
#include "services/hooks/rewards.h"

namespace fb {

using namespace player_animator;

void PlayerSoldier::ListFields(Fields& fields) {
    FootSolider::ListFields(fields);
    fields("animator", animator)("ikControl", ikControl)("visualRoots", visualRoots);
    fields("resurrectParticle", resurrectParticle)("rankUpgradeParticle", rankUpgradeParticle);
    fields("playerCurrencyVisuals", playerCurrencyVisuals);
    fields("playerPowerEffect", playerPowerEffect)("shieldEffect", shieldEffect);
    fields("playerBoostRadius", playerBoostRadius);
    fields("playerBonusHitChancePercentageMultiplier", playerBonusHitChancePercentageMultiplier);
}

// Life

void PlayerSoldier::OnCreate() {
    FootSolider::OnCreate();
    // Kept from creation, so that SetRiding can compute both radii from it and repeated rides do
    // not add up.
    _defaultPlayerCapsuleColliderRadius = Object()->Require<CapsuleCollider>()->Radius();
}

void PlayerSoldier::OnGetFromPool() {
    FootSolider::OnGetFromPool();
    Aura()->Object()->SetActive(false);
}

void PlayerSoldier::OnReturnFromPool() {
    if (currentMount) currentMount->DetachCurrentDriver();
    FootSolider::OnReturnFromPool();
    // The rewards end with the level, but by then their commands no longer find him.
    SetPowerEffect(false);
    SetShieldEffect(false);
    // Also releases the units still inspired, through the aura's OnDisable.
    Aura()->Object()->SetActive(false);
}

void PlayerSoldier::OnUnitVoSet(const std::shared_ptr<BaseGameEntityVo>& vo) {
    FootSolider::OnUnitVoSet(vo);
    UpdateAura();
}

void PlayerSoldier::OnUnitVoUpdated() {
    FootSolider::OnUnitVoUpdated();
    // Only the living get the level's health; a dead player gets his back through Revive.
    if (!IsDead()) Stats().ApplyHealthLevel(Stats().unitLevel);
    UpdateAura();
}

bool PlayerSoldier::CanInteract() const { return FootSolider::CanInteract() && !forceDisableInteraction; }

// On foot the shield swallows the whole hit. When he rides, the hit goes to the mount, and the
// shield covers only a horse. So a hit of 20 costs an unshielded man on foot 20, an unshielded
// horse 20, a shielded horse nothing, and a plane 20 with or without the shield.
void PlayerSoldier::TakeDamage(int amount) {
    const bool isShielded = ShieldReward::isRewarding;
    if (!currentMount) {
        if (!isShielded) FootSolider::TakeDamage(amount);
        return;
    }
    if (!isShielded || currentMount->mountType != MountType::HORSE) currentMount->TakeDamage(amount);
    // The rider only flinches, also at the hit that kills his mount.
    if (isShielded)
        OnHealthChange(this);
    else
        FootSolider::TakeDamage(0);
}

void PlayerSoldier::PlayDieAnimation() {
    ReleaseIk();
    animator->SetTrigger(kDie);
    // Counted before the call below, so the count already includes this death when the failure is
    // reported. Level index 4 is reported as 5.
    ++ZERodUvuvero::DieTime;
    ZERodUvuvero::OnLevelFail(ZERodUvuvero::LevelIndex() + 1);
}

// Replaces the base version and brings him back at the origin, not where he fell. Health is filled
// before OnHealthChange, so that its listeners see the new value.
void PlayerSoldier::Revive() {
    ResetBodyPose();
    Stats().SetHealth(Stats().maxHealth);
    Object()->SetPose(kZero, kNoRotation);
    SetSolid(true);
    resurrectParticle->Play();
    ReleaseIk();
    animator->SetTrigger(kIdle);
    OnHealthChange(this);
}

// Fighting

void PlayerSoldier::UpdateTick() {
    constexpr float kShortestTurningStep = 0.1f;
    if (IsDead()) return;
    // Facing his way comes first, because AnimatorParametersLoop may then turn him to his target,
    // and the later rotation wins. That loop still uses the target of the previous tick; the new
    // one is chosen below.
    FaceMovement(kShortestTurningStep);
    AnimatorParametersLoop();
    if (!aiFeatures.canAim()) return StopAiming();

    SetTarget(FindClosestTarget());
    // He keeps his gun up between two opponents.
    if (!currentTarget) return;
    const bool isInRange = IsInFireRange();
    // An opponent who is detected but out of fire range is looked at with the gun down.
    animator->SetBool(kIsAiming, isInRange);
    // On a mount he goes on aiming but fires no shot of his own.
    if (!isInRange || !CanFire() || currentMount) return;
    animator->SetTrigger(kShoot);
    EquippedWeapon()->DoFireEffect();
    FireProjectileToCurrentTarget(currentTarget);
}

void PlayerSoldier::StopAiming() {
    // The trigger is set only when aiming ends, not in every tick without aim, and not on a mount,
    // where it would break his riding pose.
    if (animator->GetBool(kIsAiming)) {
        animator->SetBool(kIsAiming, false);
        if (!currentMount) animator->SetTrigger(kIdle);
    }
    SetTarget(nullptr);
}

// Returns null when nobody qualifies. Only an accepted candidate lowers closestDistance: with one
// opponent at 12 who is not in play and another at 15, the second is still found. Of two at the
// same distance the first in the list stays.
BaseUnitMono* PlayerSoldier::FindClosestTarget() const {
    const UnitVo& self = Record();
    BaseUnitMono* closest = nullptr;
    float closestDistance = std::numeric_limits<float>::max();
    // Distance first: it is the cheapest to ask, and it passes most opponents by.
    for (size_t i = 0; i < detectedEntities.size(); ++i) {
        BaseUnitMono* candidate = detectedEntities[i];
        if (!candidate) continue;
        const float distance = Distance(Object()->Position(), detectedEntities.ObjectAt(i).Position());
        if (distance >= closestDistance || distance > Stats().detectRange || !candidate->IsInPlay()) continue;
        const UnitVo& other = *candidate->GetUnitVo();
        if (other.team == self.team || !(other.canBeTargeted || self.canEngageNonThreatUnits)) continue;
        closest = candidate;
        closestDistance = distance;
    }
    return closest;
}

bool PlayerSoldier::ShouldFindNewTarget() { return !currentTarget || FindClosestTarget() != currentTarget; }

// The aura is often switched off, so the search must include inactive objects. The callers use the
// result unchecked: he needs an aura below him.
LeaderEffect* PlayerSoldier::Aura() const { return Object()->GetInChildren<LeaderEffect>(Inactive::Include); }

void PlayerSoldier::UpdateAura() {
    LeaderEffect* aura = Aura();
    // A level past the end uses the last radius: with two radii, level 4 takes the second.
    aura->SetRadius(ClampedAt(playerBoostRadius, Stats().unitLevel));
    aura->SetMultiplier(playerBonusHitChancePercentageMultiplier);
}

// Riding

void PlayerSoldier::OnMountAttached() {
    ReleaseIk();
    animator->SetTrigger(kHorseMount);
    weaponList->HideCurrentWeapon();
    SetRiding(true);
    if (currentMount->mountType != MountType::PLANE) return;
    for (MeshRenderer* visual : playerCurrencyVisuals) {
        // Only visuals that were showing are noted, so getting off does not reveal one that was
        // hidden before the ride.
        if (visual->IsEnabled()) _hiddenCurrencyVisuals.emplace_back(visual);
        visual->SetEnabled(false);
    }
}

void PlayerSoldier::OnMountDetached() {
    // A plane may have carried him up; he goes on at ground level.
    Object()->SetPosition(WithY(Object()->Position(), 0));
    animator->SetTrigger(kIdle);
    ResetBodyPose();
    weaponList->ShowCurrentWeapon();
    SetRiding(false);
    for (MeshRenderer* visual : std::exchange(_hiddenCurrencyVisuals, {})) visual->SetEnabled(true);
}

// The controller is stopped while it is still enabled, so that no old velocity is left over. The
// capsule grows by 1 for the ride: a radius of 0.5 becomes 1.5, and 0.5 again afterwards.
void PlayerSoldier::SetRiding(bool isRiding) {
    constexpr float kRidersExtraReach = 1;
    unitController->Move(kZero);
    unitController->SetEnabled(!isRiding);
    unitController->SetKinematic(isRiding);
    Object()->Find("Disc")->SetActive(!isRiding);
    Object()->Require<CapsuleCollider>()->SetRadius(_defaultPlayerCapsuleColliderRadius +
                                                    (isRiding ? kRidersExtraReach : 0));
    SetShieldScale();
}

// Looks

void PlayerSoldier::AnimatorParametersLoop() {
    constexpr float kSharePerSecond = 7.5f;
    lastAimRotationTime = Time::Now();
    lookAtMovementDir = !currentTarget;
    if (currentTarget) {
        const Quat aim = LookRotation(DirectionTo(currentTarget->Object()->Position()));
        Object()->SetRotation(aim);
        ikControl->ikActive = true;
        // Turns the aim in the world into one relative to the spine's parent: with the parent at
        // 30 degrees and the aim at 90, the spine gets 60. It must follow SetRotation, which turns
        // the parent too.
        ikControl->spineRotation = Inverse(ikControl->spine->Parent()->Rotation()) * aim;
    }
    // The animator needs the movement as seen from his body: facing east and walking north is a
    // pure sidestep.
    const Vec3 movement = Inverse(Object()->Rotation()) * Normalized(unitController->velocity);
    // Eased to blend the walks: a tick of 0.02 seconds closes 15 percent of the gap.
    _currentLocalMovement = Lerp(_currentLocalMovement, movement, kSharePerSecond * Time::Delta());
    animator->SetFloat(kVelocityX, _currentLocalMovement.x);
    animator->SetFloat(kVelocityY, _currentLocalMovement.z);
}

// Keeps only meshes on or below a visual root, so the highlight does not repaint whatever else
// hangs under his first child.
std::vector<Handle<MeshRenderer>> PlayerSoldier::BodyRenderers() const {
    auto renderers = FootSolider::BodyRenderers();
    std::erase_if(renderers, [this](const MeshRenderer* renderer) {
        const auto holdsIt = [=](const SceneObject* look) { return renderer->Object()->IsSelfOrBelow(look); };
        return std::ranges::none_of(visualRoots, holdsIt);
    });
    return renderers;
}

// Looks wrap around but materials clamp: with three of each, level 4 shows look 1 in material 2,
// counted from 0. SetHighlighted applies the material of the new level.
void PlayerSoldier::UpdateUnitWithLevel() {
    const SceneObject* shown = WrappedAt(visualRoots, Stats().unitLevel);
    for (SceneObject* root : visualRoots) root->SetActive(root == shown);
    SetHighlighted(false);
}

void PlayerSoldier::ReleaseIk() {
    ikControl->ikActive = false;
    ikControl->allowSpineRot = false;
}

// Moves only the model below him; his own place in the world stays.
void PlayerSoldier::ResetBodyPose() {
    animator->Object()->SetLocalPosition(kZero);
    animator->Object()->SetLocalRotation(kNoRotation);
}

void PlayerSoldier::SetPowerEffect(bool isShown) { playerPowerEffect->SetActive(isShown); }

void PlayerSoldier::SetShieldEffect(bool isShown) {
    // Sized before it is shown, so it does not appear at an outdated scale.
    SetShieldScale();
    shieldEffect->SetActive(isShown);
}

void PlayerSoldier::SetShieldScale() {
    switch (currentMount ? currentMount->mountType : MountType::NONE) {
        case MountType::NONE: return shieldEffect->SetLocalScale(Vec3(3));
        case MountType::HORSE: return shieldEffect->SetLocalScale(Vec3(7));
        case MountType::PLANE:
        // Scaled to nothing rather than switched off, so a shield still running is back at full
        // size once he is on foot.
        case MountType::MECH: return shieldEffect->SetLocalScale(kZero);
        default: return;
    }
}

void PlayerSoldier::PlayRankUpgradeParticle() { rankUpgradeParticle->Play(); }

}  // namespace fb
