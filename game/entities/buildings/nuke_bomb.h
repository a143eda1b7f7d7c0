#pragma once

#include "engine/scene/component.h"
#include "engine/time/tween.h"

namespace fb {

class ParticleSystem;
class VirtualCamera;

/// The nuke in flight.
class NukeBomb : public Component {
public:
    Handle<VirtualCamera> bombCamera;
    /// How far the blast does damage.
    float nukeRadius = 0;

    void ListFields(Fields& fields) override;
};

/// The nuke's explosion, with the camera that watches it.
class NukeBombExplosion : public Component {
public:
    Handle<ParticleSystem> particleRoot;
    Handle<VirtualCamera> nukeCamera;
    /// Seconds until control returns to the player.
    float duration = 0;

    /// Plays the particles and shakes the camera.
    void NukeGoBrrr();
    void ListFields(Fields& fields) override;

protected:
    void OnDisable() override { _delayTween.Kill(); }

private:
    void SetShake(float gain);

    Tween _delayTween;
};

}  // namespace fb
