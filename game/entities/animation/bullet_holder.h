#pragma once

#include "framework/pools/poolable.h"

namespace fb {

class ParticleSystem;
class SceneObject;

/// A pooled shot, and the effect of its hit.
class BulletHolder : public BasePoolObject {
public:
    /// Optional.
    Handle<ParticleSystem> hitParticle;

    virtual void PlayHitParticle();
    void ListFields(Fields& fields) override;
};

/// A shot whose shell vanishes when it hits.
class MortarBulletHolder : public BulletHolder {
public:
    Handle<SceneObject> mortarVisualRoot;

    void PlayHitParticle() override;
    void ListFields(Fields& fields) override;

protected:
    void OnEnable() override;
};

}  // namespace fb
