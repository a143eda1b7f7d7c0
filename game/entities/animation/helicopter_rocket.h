#pragma once

#include "engine/core/math.h"
#include "engine/physics/layers.h"
#include "engine/scene/component.h"

namespace fb {

class ParticleSystem;

/// One visible rocket of a helicopter's volley. It does no damage itself, and tells its owner where it came down.
class HelicopterRocket : public Component {
public:
    /// The owner: the nearest one above the rocket.
    class IRocketHitListener {
    public:
        virtual void OnRocketHit(Vec3 point) = 0;
        virtual void OnRocketStartFire() = 0;

    protected:
        ~IRocketHitListener() = default;
    };

    /// What it can hit on its way.
    LayerMask layerMask;
    /// The missile itself, shown in flight. May be missing.
    Handle<SceneObject> visual;

    void Fire(Vec3 start, Vec3 targetPoint, float speed, bool randomizeDirection);
    void ListFields(Fields& fields) override;

private:
    void OnCreate() override;
    void OnDisable() override { SetFlying(false); }
    void OnUpdate() override;
    void SetFlying(bool isFlying);
    void Hit(Vec3 point);

    Handle<IRocketHitListener> _rocketHitListener;
    /// The trail.
    Handle<ParticleSystem> _particleSystem;
    /// Kept apart from the object's, which the helicopter would drag along.
    Vec3 _position = kZero;
    Vec3 _target = kZero;
    Vec3 _dir = kZero;
    bool _hasFired = false;
    bool _randomizeDirection = false;
    float _speed = 0;
    float _fireTime = 0;
};

}  // namespace fb
