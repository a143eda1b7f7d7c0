/*
 * Takes a vehicle from the pool through driving and fighting to its wreck. While it lives, the
 * physics step follows the move order as long as there is no target, and then, if combat is
 * allowed, looks for a target, closes in or attacks. Subclasses supply the controller, the speed,
 * the arrival test and the attack. Death and the pool switch the collider and controller through
 * `SetIntact`.
 */
#include "game/entities/units/vehicle_unit.h"

#include "engine/render/mesh_renderer.h"
#include "game/entities/animation/tank_explosion.h"
#include "game/entities/movement/vehicle_controller.h"
#include "game/entities/weapons/weapon_list.h"

namespace fb {

void VehicleUnit::ListFields(Fields& fields) {
    CombatUnit::ListFields(fields);
    fields("tankExplosion", tankExplosion)("speed", speed)("highlightRenderers", highlightRenderers);
    fields("hitMaterial", hitMaterial)("defaultMaterial", defaultMaterial);
}

// Life

void VehicleUnit::OnGetFromPool() {
    CombatUnit::OnGetFromPool();
    // Otherwise it would begin its new life with the target of the last one.
    SetTarget(nullptr);
    tankExplosion->ResetRigidbodies();
    SetIntact(true);
}

void VehicleUnit::OnReturnFromPool() {
    tankExplosion->ResetRigidbodies();
    CombatUnit::OnReturnFromPool();
}

void VehicleUnit::OnUnitVoSet(const std::shared_ptr<BaseGameEntityVo>& vo) {
    CombatUnit::OnUnitVoSet(vo);
    weaponList->EnableWeapon(MainWeapon());
    Object()->SetRotation(kNoRotation);
}

void VehicleUnit::OnUnitVoUpdated() {
    CombatUnit::OnUnitVoUpdated();
    weaponList->EnableWeapon(MainWeapon());
}

void VehicleUnit::TakeDamage(int amount) {
    CombatUnit::TakeDamage(amount);
    // The hit material stays on until `OnLateUpdate` finds that the flash may end.
    if (_hitFlash.TryStart()) Paint(hitMaterial);
}

void VehicleUnit::OnLateUpdate() {
    if (_hitFlash.TryEnd()) Paint(defaultMaterial);
}

void VehicleUnit::Paint(const Material& material) {
    for (MeshRenderer* renderer : highlightRenderers) renderer->material = material;
}

void VehicleUnit::OnUnitDied() {
    constexpr float kForce = 35;
    constexpr float kRadius = 5;
    constexpr float kUpwards = 2;
    // This comes first, so the hull's own collider and controller are already off when the blast
    // is applied.
    SetIntact(false);
    tankExplosion->Explode(kForce, Object()->Position(), kRadius, kUpwards);
}

void VehicleUnit::SetIntact(bool isIntact) {
    Object()->Require<Collider>()->SetEnabled(isIntact);
    Controller().SetEnabled(isIntact);
}

// Driving and fighting

void VehicleUnit::OnPhysicsStep() {
    constexpr float kSlowestTurningSpeed = 0.5f;
    if (IsDead()) return;
    const Vec3 velocity = Controller().velocity;
    // Height is dropped to keep the direction level. At 0.5 or slower the heading is left alone,
    // as so small a velocity gives no steady direction.
    if (Length(velocity) > kSlowestTurningSpeed) LeanInto(Normalized(WithY(velocity, 0)));
    // A target suspends the move order without clearing it, so the drive can resume once the
    // target is dropped.
    if (!currentTarget) MovementLoop();
    if (aiFeatures.allowAutonomousCombat) CombatLoop();
}

void VehicleUnit::MoveTo(Vec3 point, Vec3 lookAtUponFinish) {
    aiFeatures.destination = point;
    aiFeatures.lookAtUponFinish = lookAtUponFinish;
}

void VehicleUnit::StopMoveTo(bool teleport) {
    EndMoveOrder(teleport);
    Controller().Motion(kZero, 0);
}

void VehicleUnit::Move(Vec3 direction) {
    constexpr float kDegreesPerSecond = 90;
    Controller().Motion(direction, DrivingSpeed());
    TurnTowards(direction, kDegreesPerSecond);
}

void VehicleUnit::MovementLoop() {
    if (!HasMoveOrder()) return;
    if (IsArrivedToDestination()) return StopMoveTo(false);
    Move(DirectionTo(aiFeatures.destination));
}

void VehicleUnit::AllowAutonomousCombat(bool allow) {
    CombatUnit::AllowAutonomousCombat(allow);
    // A target left in place would keep `OnPhysicsStep` out of `MovementLoop`, and without
    // `CombatLoop` nothing there would replace it, so move orders would stall.
    if (!allow) SetTarget(nullptr);
}

void VehicleUnit::SetTarget(BaseUnitMono* target) {
    currentTarget = target;
    SetAimAt(target ? target->Object() : nullptr);
}

void VehicleUnit::CombatLoop() {
    // The search takes up the whole step, and pursuit or attack starts with the next one. Finding
    // nobody clears both the target and the aim.
    if (ShouldFindNewTarget()) return SetTarget(FindClosestTarget());
    if (!currentTarget) return;
    if (IsInFireRange()) return Attack();
    Move(DirectionTo(currentTarget->Object()->Position()));
}

}  // namespace fb
