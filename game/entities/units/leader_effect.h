#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace fb {

class BaseUnitMono;
class Collider;
class ParticleSystem;
class TriggerUtil;

/// The player's aura. While its object is active, the friendly units inside it shoot better.
class LeaderEffect : public Component {
public:
    /// With a sphere.
    Handle<TriggerUtil> triggerUtil;
    Handle<ParticleSystem> mainParticle, subParticle;

    void SetRadius(float radius);
    /// The share of their hit chance that the units gain.
    void SetMultiplier(float multiplier) { _multiplier = multiplier; }

    void ListFields(Fields& fields) override;

private:
    void OnCreate() override;
    void OnDisable() override;
    void OnEnter(Collider* other);
    void OnExit(Collider* other);

    std::vector<Handle<BaseUnitMono>> _units;
    float _multiplier = 0;
};

}  // namespace fb
