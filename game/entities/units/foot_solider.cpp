/*
 * Runs a soldier on foot from frame to frame. The update lets him walk to his ordered spot, then
 * seek, approach or shoot a target, and a priority order shuts the fighting out until it ends. All
 * steps go through `Move`, which raises `_hasGivenMoveOrder`; the late update brakes a body that
 * nobody moved and lowers the flag for the next frame. Meshes, weapon clips and the injured icon
 * are taken from the record again whenever it is set or updated.
 */
#include "game/entities/units/foot_solider.h"

#include "engine/render/mesh_renderer.h"
#include "game/core/records/clamped.h"
#include "game/entities/animation/unit_animation.h"
#include "game/entities/movement/unit_controller.h"
#include "game/entities/weapons/base_weapon.h"
#include "services/hooks/rewards.h"

namespace fb {
namespace {

constexpr float kArrivalDistance = 0.1f;
/// A shorter step counts as standing still.
constexpr float kStandingStep = 0.05f;
constexpr float kAimToleranceDegrees = 5;
constexpr float kAimDegreesPerSecond = 180;

}  // namespace

void FootSolider::ListFields(Fields& fields) {
    InfantryUnit::ListFields(fields);
    fields("unitMeshMapPerLevel", unitMeshMapPerLevel)("footSoldierMeshMap", footSoldierMeshMap)("boneMeshes",
                                                                                                 boneMeshes);
    fields("unitController", unitController)("speedPerLevel", speedPerLevel)("lookAtMovementDir", lookAtMovementDir);
    fields("applyAnimationOverriderForWeapon", applyAnimationOverriderForWeapon);
    fields("buffEffect", buffEffect)("powerEffect", powerEffect)("injuredIcon", injuredIcon);
}

// Life

void FootSolider::OnCreate() {
    InfantryUnit::OnCreate();
    if (boneMeshes.empty()) AutoFindBoneMesh();
}

void FootSolider::AutoFindBoneMesh() { boneMeshes = BodyRenderers(); }

void FootSolider::OnGetFromPool() {
    InfantryUnit::OnGetFromPool();
    aimAt = nullptr;
    _isLastWayPointProiority = false;
    unitController->SetDetectCollisions(true);
    PlayIdleAnimation();
}

void FootSolider::SetVo(std::shared_ptr<BaseGameEntityVo> vo) {
    // Goes first, since everything below reads the new record.
    InfantryUnit::SetVo(std::move(vo));
    UpdateUnitWithLevel();
    OverrideWeaponAnimation();
    ClearBuff();
    SetPowerEffect(!IsDead() && IsPoweredUp());
    unitController->SetDetectCollisions(!IsDead());
    UpdateInjuredVisuals();
    // A living soldier keeps the pose he has; a dead one must be laid down here, because no
    // `OnUnitDied` comes with a record that is already dead.
    if (!IsDead() || !unitAnimation) return;
    if (Record().markedAsInjured)
        unitAnimation->PlayInjured();
    else
        unitAnimation->PlayDead();
}

// Return to the pool switched the controller off, and `OnGetFromPool` restores only its
// collisions. `Move` does nothing until the controller is on again, so he takes no step before his
// recorded place is applied.
void FootSolider::OnCachedTransformApplied() { unitController->SetEnabled(true); }

void FootSolider::OnUnitVoUpdated() {
    InfantryUnit::OnUnitVoUpdated();
    UpdateUnitWithLevel();
    UpdateBuff();
    OverrideWeaponAnimation();
    UpdateInjuredVisuals();
}

void FootSolider::OnUnitDied() {
    if (buffEffect) buffEffect->SetActive(false);
    PlayDieAnimation();
    SetSolid(false);
    InfantryUnit::OnUnitDied();
    UpdateInjuredVisuals();
    SetPowerEffect(false);
}

void FootSolider::Revive() {
    ClearBuff();
    // Health comes back before the visuals, since `UpdateInjuredVisuals` shows the icon of a
    // marked soldier for as long as he counts as dead.
    Stats().SetHealth(Stats().maxHealth);
    SetTarget(nullptr);
    aiFeatures = {};
    SetSolid(true);
    PlayIdleAnimation();
    UpdateInjuredVisuals();
    SetPowerEffect(IsPoweredUp());
}

void FootSolider::OnReturnFromPool() {
    InfantryUnit::OnReturnFromPool();
    unitController->SetEnabled(false);
    SetPowerEffect(false);
}

// `Move` requires both switches, so a soldier who is not solid cannot walk either.
void FootSolider::SetSolid(bool isSolid) {
    unitController->SetEnabled(isSolid);
    unitController->SetDetectCollisions(isSolid);
}

// Ticks

void FootSolider::UpdateTick() {
    if (IsDead()) return;
    // Without priority he walks to his spot only while he has no target. On high ground he does
    // not walk at all.
    if ((_isLastWayPointProiority || !currentTarget) && !StandsHigh()) MovementLoop();
    if (aiFeatures.allowAutonomousCombat && !_isLastWayPointProiority) CombatLoop();
    if (_hasGivenMoveOrder) FaceMovement(Time::Delta());
}

void FootSolider::LateUpdateTick() {
    constexpr float kStrideWorthForgetting = 0.1f;
    if (IsDead()) return;
    InfantryUnit::LateUpdateTick();
    // Without this empty step the velocity of the last stride would stand, and `CanInteract` and
    // the move animation would take him for walking.
    if (!_hasGivenMoveOrder && Length(unitController->velocity) > kStrideWorthForgetting) Move(kZero);
    // Comes after the step above, because `Move` raises the flag again.
    _hasGivenMoveOrder = false;
}

// Walking

float FootSolider::Speed() const { return WrappedAt(speedPerLevel, Stats().unitLevel); }

float FootSolider::Haste() const { return IsPoweredUp() ? PowerReward::moveSpeed : 1; }

bool FootSolider::IsArrivedToDestination() const {
    return Distance(Object()->Position(), aiFeatures.destination) < kArrivalDistance;
}

bool FootSolider::CanInteract() const { return !IsDead() && Length(unitController->velocity) < kStandingStep; }

void FootSolider::MoveTo(Vec3 point, Vec3 lookAtUponFinish, bool isPriority) {
    aiFeatures.destination = point;
    aiFeatures.lookAtUponFinish = lookAtUponFinish;
    // On a tower he could never arrive, and a priority order would keep him from fighting for
    // good.
    if (!StandsHigh()) _isLastWayPointProiority = isPriority;
}

void FootSolider::StopMoveTo(bool teleport) {
    // `UpdateTick` keeps the combat loop shut out for as long as this is set.
    _isLastWayPointProiority = false;
    EndMoveOrder(teleport);
    if (!IsDead()) PlayIdleAnimation();
}

void FootSolider::MovementLoop() {
    if (!HasMoveOrder()) return;
    if (IsArrivedToDestination()) return StopMoveTo(false);
    if (unitAnimation) unitAnimation->PlayMove();

    // In a slow frame a full step would overshoot the spot, and he would pace back and forth over it.
    const Vec3 way = WithY(aiFeatures.destination - Object()->Position(), 0);
    const float fullStep = Speed() * Time::Delta();
    // `Move` multiplies by speed and frame time, so the way left is divided by the same product.
    // At speed 4 and 0.05 s a full step is 0.2; with 0.15 to go the factor is 0.75 and he lands on
    // the spot. In a frame of no length the full step is 0, the comparison fails and nothing is
    // divided.
    Move(Normalized(way) * (Length(way) < fullStep * Haste() ? Length(way) / fullStep : Haste()));
}

void FootSolider::Move(Vec3 direction) {
    // Only the ground holds a body up against the step down, and a body that collides with nothing would go through.
    if (!unitController->IsEnabled() || !unitController->DetectCollisions() || !aiFeatures.canMove()) return;
    // The pull downwards is one unit a second, whatever his speed, and keeps him on the ground on
    // slopes and steps.
    unitController->Move((direction * Speed() - kUp) * Time::Delta());
    _hasGivenMoveOrder = true;
}

void FootSolider::FaceMovement(float shortestStep) {
    // Height is dropped so that walking downhill does not tilt the body.
    const Vec3 step = WithY(unitController->velocity, 0);
    if (lookAtMovementDir && Length(step) > shortestStep) LeanInto(step);
}

// Fighting

void FootSolider::SetTarget(BaseUnitMono* target) {
    // `IsAimed` looks at `aimAt` and the rest of the fight at `currentTarget`, so the two must
    // change together.
    currentTarget = target;
    aimAt = target ? target->Object() : nullptr;
}

bool FootSolider::IsAimed() const {
    if (!aimAt) return false;
    const Vec3 direction = DirectionTo(aimAt->Position());
    // With the target straight above or below there is no level direction to turn to. It counts as
    // aimed, or he would wait for ever.
    return direction == kZero || Angle(Object()->Forward(), direction) < kAimToleranceDegrees;
}

void FootSolider::CombatLoop() {
    if (ShouldFindNewTarget()) {
        const bool hadTarget = currentTarget;
        SetTarget(FindClosestTarget());
        // He goes idle only if he has just lost a target and has nowhere to walk; otherwise
        // `MovementLoop` picks the animation.
        if (hadTarget && !currentTarget && !HasMoveOrder()) PlayIdleAnimation();
        // The frame of a search ends here, and a new target is acted on from the next update.
        return;
    }
    if (!currentTarget) return;
    if (IsInFireRange()) return AimAndFire();
    if (StandsHigh() || !aiFeatures.canMoveForCombat()) return;
    if (unitAnimation) unitAnimation->PlayAimMove();
    Move(DirectionTo(currentTarget->Object()->Position()) * Haste());
}

void FootSolider::AimAndFire() {
    if (unitAnimation) unitAnimation->PlayAim();
    if (!IsAimed()) {
        // Renewed in each frame of turning, so the delay before a shot counts from the end of the
        // last turn.
        lastAimRotationTime = Time::Now();
        TurnTowards(DirectionTo(currentTarget->Object()->Position()), kAimDegreesPerSecond);
        return;
    }
    if (!CanFire()) return;

    BaseWeapon* weapon = EquippedWeapon();
    // With a `fireDelay` of 0.5 and the last turn at 10.0, he fires after 10.5. Against the
    // player, or a unit that may engage those who are no threat, he fires as soon as he is aimed
    // and the weapon allows it.
    const bool isSteady = Time::Now() - lastAimRotationTime > weapon->weaponVo.fireDelay;
    const bool isUrgent =
        currentTarget->Stats().isControlledByPlayer || currentTarget->GetUnitVo()->canEngageNonThreatUnits;
    if (!isSteady && !isUrgent) return;
    PlayShootAnimation();
    weapon->DoFireEffect();
    FireProjectileToCurrentTarget(currentTarget);
}

// Looks

void FootSolider::PlayIdleAnimation() {
    if (unitAnimation) unitAnimation->PlayIdle();
}

void FootSolider::PlayShootAnimation() {
    if (unitAnimation) unitAnimation->PlayFire();
}

void FootSolider::PlayInjuredAnimation() {
    if (unitAnimation) unitAnimation->PlayInjured();
}

void FootSolider::PlayDieAnimation() {
    if (unitAnimation) unitAnimation->PlayDead();
}

void FootSolider::AnimatorParametersLoop() {
    // Uses the same threshold as `CanInteract`, so a soldier who looks still can also interact.
    if (unitAnimation) unitAnimation->ToggleMove(Length(unitController->velocity) > kStandingStep);
}

void FootSolider::OverrideWeaponAnimation() {
    const BaseWeapon* weapon = EquippedWeapon();
    if (!applyAnimationOverriderForWeapon || !weapon || !unitAnimation) return;
    const auto replace = [this](UnitAnimation::ClipType type, const AnimationClipRef& clip) {
        // A weapon without a clip for this type leaves the present one in place.
        if (clip) unitAnimation->ReplaceClip(type, clip);
    };
    replace(UnitAnimation::ClipType::FIRE, weapon->weaponFireClipOverride);
    replace(UnitAnimation::ClipType::AIM, weapon->weaponAimClipOverride);
    replace(UnitAnimation::ClipType::IDLE, weapon->weaponIdleClipOverride);
    replace(UnitAnimation::ClipType::AIM_MOVE, weapon->weaponAimMoveClipOverride);
}

void FootSolider::UpdateUnitWithLevel() {
    const auto* meshes =
        footSoldierMeshMap.GetMeshList(Record().team, WrappedAt(unitMeshMapPerLevel, Stats().unitLevel));
    if (!meshes) return;
    for (MeshRenderer* bone : boneMeshes) {
        const auto fits = [&](const MeshRef& mesh) {
            // A bone takes the first mesh whose name occurs within its own: a bone object
            // "Head_01" takes the mesh "Head". One without a match keeps its mesh.
            return bone->Object()->Name().find(mesh->Name()) != std::string::npos;
        };
        if (const auto mesh = std::ranges::find_if(*meshes, fits); mesh != meshes->end()) bone->mesh = *mesh;
    }
}

void FootSolider::UpdateBuff() {
    // Leaves when the effect already agrees with the record, so the highlight changes only when
    // the buff does.
    if (IsDead() || !buffEffect || buffEffect->IsActive() == Record().isLeaderEffect) return;
    buffEffect->SetActive(Record().isLeaderEffect);
    SetHighlighted(Record().isLeaderEffect);
}

void FootSolider::ClearBuff() {
    if (!buffEffect) return;
    // The record is cleared as well, or the next `UpdateBuff` would switch the effect on again.
    Record().isLeaderEffect = false;
    buffEffect->SetActive(false);
    SetHighlighted(false);
}

void FootSolider::UpdateInjuredVisuals() {
    // The mark can stay in the record of a living soldier, so both conditions are needed.
    if (injuredIcon) injuredIcon->SetActive(Record().markedAsInjured && IsDead());
}

void FootSolider::SetPowerEffect(bool isShown) {
    if (powerEffect) powerEffect->SetActive(isShown);
}

}  // namespace fb
