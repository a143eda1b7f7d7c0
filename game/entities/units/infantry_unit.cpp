/*
 * Gives foot units their shots, their hit flash and their end. The flash and the leader's aura
 * share one look, the hit materials, and both go through SetHighlighted; when a flash ends, the
 * record's isLeaderEffect decides which look remains.
 */
#include "game/entities/units/infantry_unit.h"

#include "engine/render/mesh_renderer.h"
#include "engine/time/tween.h"
#include "game/core/records/clamped.h"
#include "game/entities/animation/unit_animation.h"

namespace fb {

void InfantryUnit::ListFields(Fields& fields) {
    CombatUnit::ListFields(fields);
    fields("unitAnimation", unitAnimation)("highlightedRenderers", highlightedRenderers);
    fields("defaultMaterials", defaultMaterials)("hitMaterials", hitMaterials);
    fields("useHighlightEffectOnDamage", useHighlightEffectOnDamage);
}

void InfantryUnit::OnCreate() {
    if (highlightedRenderers.empty()) AutoFindRenderers();
}

void InfantryUnit::AutoFindRenderers() { highlightedRenderers = BodyRenderers(); }

std::vector<Handle<MeshRenderer>> InfantryUnit::BodyRenderers() const {
    // Hidden meshes are included, so a part that is switched off now has the right material when
    // it is shown later.
    const auto found = Object()->Child(0)->GetAllInChildren<MeshRenderer>(Inactive::Include);
    return {found.begin(), found.end()};
}

void InfantryUnit::OnReturnFromPool() {
    CombatUnit::OnReturnFromPool();
    // A unit may come back without ever having had a record, and the lines below read it.
    if (!GetUnitVo()) return;
    Record().markedAsInjured = false;
    _hitFlash.Cancel();
    SetHighlighted(false);
}

void InfantryUnit::SetHighlighted(bool isHighlighted) {
    const Material& material = ClampedAt(isHighlighted ? hitMaterials : defaultMaterials, Stats().unitLevel);
    for (MeshRenderer* renderer : highlightedRenderers)
        if (renderer) renderer->material = material;
}

void InfantryUnit::OnDamageTaken(int) {
    if (useHighlightEffectOnDamage && _hitFlash.TryStart()) SetHighlighted(true);
}

void InfantryUnit::LateUpdateTick() {
    if (_hitFlash.TryEnd()) SetHighlighted(Record().isLeaderEffect);
}

void InfantryUnit::OnUnitDied() {
    // Cancelled first, or the flash's end in LateUpdateTick could light up the body of an inspired
    // soldier again.
    _hitFlash.Cancel();
    SetHighlighted(false);
    // The player and the injured stay where they lie.
    if (!Stats().isControlledByPlayer && !Record().markedAsInjured) Sink();
}

void InfantryUnit::Sink() {
    constexpr float kFallSeconds = 2;
    constexpr float kSinkSeconds = 5;
    constexpr float kDepth = 4;
    const bool falls = StandsHigh();
    if (falls) tween::MoveY(this, Object(), 0, kFallSeconds).Eased(Ease::InCubic);
    // A unit that stands high falls for 2 seconds and starts to sink at 3; one on the ground
    // starts at 2.
    tween::MoveY(this, Object(), -kDepth, kSinkSeconds).Relative().After(falls ? 3 : 2);
}

void InfantryUnit::FireProjectileToCurrentTarget(BaseUnitMono* target) {
    if (!target || target->IsDead()) return;
    ProjectileSpawnArgsVo shot = PlainShot();
    shot.target = target;
    // The bonus is a share of the chance itself: 0.5 with a multiplier of 0.2 becomes 0.6.
    if (Record().isLeaderEffect) shot.damageChance += hitChanceMultiplier * shot.damageChance;
    shot.damage = static_cast<int>(DamageFactor() * shot.damage);
    SpawnProjectile(shot);
}

}  // namespace fb
