/*
 * Removes a wreck after a delay, and answers its collisions with particles and, if enabled, damage
 * to the units around. The two run independently, so a wreck that is already shrinking can still
 * hurt.
 */
#include "game/entities/vehicles/destroyed_vehicle.h"

#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/particle_system.h"
#include "engine/time/tween.h"
#include "game/entities/units/base_unit_mono.h"

namespace fb {

void DestroyedVehicle::ListFields(Fields& fields) {
    fields("rb", rb)("contactParticle", contactParticle)("autoKillAfter", autoKillAfter);
    fields("damageOnContact", damageOnContact)("damageLayer", damageLayer);
    fields("damageRadius", damageRadius)("damageAmount", damageAmount);
}

Routine DestroyedVehicle::Expire() {
    constexpr float kSecondsToShrink = 1;
    co_await Seconds{autoKillAfter};
    co_await tween::Scale(this, Object(), kZero, kSecondsToShrink);
    Object()->Destroy();
}

void DestroyedVehicle::OnCollisionEnter(Collider*) {
    contactParticle->Play();
    if (!damageOnContact) return;
    // A scale of 1 on each axis has length 1.73, so a `damageRadius` of 2 reaches about 3.46. The
    // reach dwindles with the wreck as it shrinks.
    const float reach = damageRadius * Length(Object()->LocalScale());
    for (Collider* hit : physics::OverlapSphere(Object()->Position(), reach, damageLayer))
        if (auto* unit = hit->Object()->Get<BaseUnitMono>()) unit->TakeDamage(damageAmount);
}

}  // namespace fb
