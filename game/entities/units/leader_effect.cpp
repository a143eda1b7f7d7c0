/*
 * Marks the player's units as inspired when they enter the aura's trigger, and unmarks them when
 * they leave or the aura is switched off. The bonus needs two values together: hitChanceMultiplier
 * on the unit and isLeaderEffect in its record. _units remembers who is inside, so that OnDisable
 * can release them without an exit event.
 */
#include "game/entities/units/leader_effect.h"

#include "engine/render/particle_system.h"
#include "game/core/enums/teams.h"
#include "game/entities/interaction/trigger_util.h"
#include "game/entities/units/base_unit_mono.h"

namespace fb {
namespace {

/// The unit of that collider, if the aura can inspire it.
BaseUnitMono* FollowerOf(const Collider* collider) {
    auto* unit = collider->Object()->Get<BaseUnitMono>();
    const bool follows =
        unit && unit->GetUnitVo() && unit->GetUnitVo()->team == kPlayerTeam && !unit->Stats().isControlledByPlayer;
    return follows ? unit : nullptr;
}

void SetInspired(BaseUnitMono& unit, bool isInspired) {
    unit.GetUnitVo()->isLeaderEffect = isInspired;
    unit.OnUnitVoUpdated();
}

}  // namespace

void LeaderEffect::ListFields(Fields& fields) {
    fields("triggerUtil", triggerUtil)("mainParticle", mainParticle)("subParticle", subParticle);
}

void LeaderEffect::OnCreate() {
    triggerUtil->OnTriggerEnterEvent.Add(this, &LeaderEffect::OnEnter);
    triggerUtil->OnTriggerExitEvent.Add(this, &LeaderEffect::OnExit);
}

void LeaderEffect::SetRadius(float radius) {
    constexpr float kRingSizePerRadius = 2.2f;
    // The ring is drawn from the same radius as the trigger: 10 gives a particle size of 22.
    mainParticle->SetStartSize(radius * kRingSizePerRadius);
    subParticle->SetStartSize(radius * kRingSizePerRadius);
    triggerUtil->SetRadius(radius);
}

void LeaderEffect::OnEnter(Collider* other) {
    BaseUnitMono* unit = FollowerOf(other);
    if (!unit) return;
    // Copied on entry, so a later SetMultiplier does not reach units already inside.
    unit->hitChanceMultiplier = _multiplier;
    SetInspired(*unit, true);
    _units.emplace_back(unit);
}

void LeaderEffect::OnExit(Collider* other) {
    BaseUnitMono* unit = FollowerOf(other);
    if (!unit) return;
    unit->hitChanceMultiplier = 0;
    SetInspired(*unit, false);
    std::erase(_units, unit);
}

void LeaderEffect::OnDisable() {
    // The list is emptied before the loop, so an OnExit during it cannot disturb the iteration.
    for (BaseUnitMono* unit : std::exchange(_units, {}))
        if (unit) SetInspired(*unit, false);
}

}  // namespace fb
