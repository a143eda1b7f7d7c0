/*
 * Collects the units inside the mine's trigger, measures their distance in each late update and
 * starts the blast when one is close enough. _hasExploded keeps it to a single blast, while the
 * mine's own health runs out only after the smoke.
 */
#include "game/entities/units/mine_unit.h"

#include "engine/physics/physics.h"
#include "engine/render/particle_system.h"

namespace fb {

void MineUnit::ListFields(Fields& fields) {
    BaseUnitMono::ListFields(fields);
    fields("visualRoot", visualRoot)("explosionParticle", explosionParticle)("damageLayer", damageLayer);
    fields("triggerExplosionRadius", triggerExplosionRadius)("explosionRadius", explosionRadius);
}

void MineUnit::OnUnitVoSet(const std::shared_ptr<BaseGameEntityVo>& vo) {
    BaseUnitMono::OnUnitVoSet(vo);
    // A record that was saved after the blast must not arm the mine again.
    _hasExploded = IsDead();
    visualRoot->SetActive(!_hasExploded);
    _objectPresentInField.Clear();
}

// The trigger only gathers candidates. A unit outside it cannot set off the mine, however large
// triggerExplosionRadius is.
void MineUnit::OnTriggerEnter(Collider* other) {
    BaseUnitMono::OnTriggerEnter(other);
    if (auto* unit = other->Object()->Get<BaseUnitMono>()) _objectPresentInField.Add(unit);
}

void MineUnit::OnTriggerExit(Collider* other) {
    BaseUnitMono::OnTriggerExit(other);
    if (auto* unit = other->Object()->Get<BaseUnitMono>()) _objectPresentInField.Remove(unit);
}

void MineUnit::OnLateUpdate() {
    const auto treadsOnIt = [this](const BaseUnitMono* unit) {
        // An entry may have been destroyed or switched off since it entered, and then no longer
        // counts.
        return unit && unit->Object()->IsActiveInHierarchy() &&
               Distance(unit->Object()->Position(), Object()->Position()) < triggerExplosionRadius;
    };
    if (!_hasExploded && std::ranges::any_of(_objectPresentInField, treadsOnIt)) StartRoutine(Explode());
}

Routine MineUnit::Explode() {
    constexpr float kSmokeSeconds = 4;
    // Set before the wait below, or later updates would start further blasts while the smoke
    // hangs.
    _hasExploded = true;
    visualRoot->SetActive(false);
    explosionParticle->Play();

    // A mine scaled to 2 on every axis has a scale length of 3.46, so an explosionRadius of 3
    // reaches 10.4.
    const float radius = explosionRadius * Length(Object()->LocalScale());
    for (const Collider* collider : physics::OverlapSphere(Object()->Position(), radius, damageLayer)) {
        auto* unit = collider->Object()->Get<BaseUnitMono>();
        if (unit && unit != this && !unit->IsDead()) unit->TakeDamage(unit->Stats().maxHealth / 2);
    }
    co_await Seconds{kSmokeSeconds};
    // The loop above passes over the mine itself, so it dies here. From then on IsDead keeps its
    // record from arming it again.
    TakeDamage(Stats().maxHealth);
}

}  // namespace fb
