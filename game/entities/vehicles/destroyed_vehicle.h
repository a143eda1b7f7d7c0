#pragma once

#include "engine/physics/collider.h"
#include "engine/physics/layers.h"

namespace fb {

class ParticleSystem;
class RigidBody;

/// A wreck that tumbles, may hurt what it lands near, and shrinks away. Whoever makes it sets its body going.
class DestroyedVehicle : public Component, public ICollisionListener {
public:
    Handle<RigidBody> rb;
    Handle<ParticleSystem> contactParticle;
    /// Seconds until it starts to shrink.
    float autoKillAfter = 5;
    bool damageOnContact = false;
    LayerMask damageLayer;
    /// Times the length of its scale.
    float damageRadius = 0;
    /// For each of a unit's colliders in reach, at each collision.
    int damageAmount = 0;

    void ListFields(Fields& fields) override;

private:
    void OnStart() override { StartRoutine(Expire()); }
    void OnCollisionEnter(Collider* other) override;

    Routine Expire();
};

}  // namespace fb
