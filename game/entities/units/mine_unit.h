#pragma once

#include "engine/physics/layers.h"
#include "game/entities/entity_set.h"
#include "game/entities/units/base_unit_mono.h"

namespace fb {

class ParticleSystem;

/// A land mine. Any unit that comes close sets it off, and all around lose half their full health.
class MineUnit : public BaseUnitMono {
public:
    Handle<SceneObject> visualRoot;
    Handle<ParticleSystem> explosionParticle;
    float triggerExplosionRadius = 0;
    /// The blast reaches this times the length of the scale vector: 1.73 times as far for an unscaled mine.
    float explosionRadius = 0;
    LayerMask damageLayer;

    void ListFields(Fields& fields) override;

private:
    void OnUnitVoSet(const std::shared_ptr<BaseGameEntityVo>& vo) override;
    void OnTriggerEnter(Collider* other) override;
    void OnTriggerExit(Collider* other) override;
    void OnLateUpdate() override;
    Routine Explode();

    EntitySet<BaseUnitMono> _objectPresentInField;
    bool _hasExploded = false;
};

}  // namespace fb
