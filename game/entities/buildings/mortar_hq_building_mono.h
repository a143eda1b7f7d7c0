#pragma once

#include "game/entities/buildings/base_hq_building_mono.h"

namespace fb {

class ParticleSystem;

/// A mortar. Its updater does the firing, by these numbers.
class MortarHqBuildingMono : public PlainHqBuildingMono {
public:
    Handle<ParticleSystem> fireParticle;
    Handle<SceneObject> muzzle;
    /// Seconds between shots.
    float attackDelay = 4;
    float damageRange = 5;
    int damage = 60;
    float projectileSpeed = 15;

    void PlayFireAnimation();
    void ListFields(Fields& fields) override;
};

}  // namespace fb
