/*
 * Plays the nuke's explosion: the particles start, the camera's noise gain jumps to its peak, and
 * a tween then brings it down to zero over six seconds.
 */
#include "game/entities/buildings/nuke_bomb.h"

#include "engine/camera/virtual_camera.h"
#include "engine/core/fields.h"
#include "engine/render/particle_system.h"

namespace fb {

void NukeBomb::ListFields(Fields& fields) { fields("bombCamera", bombCamera)("nukeRadius", nukeRadius); }

void NukeBombExplosion::NukeGoBrrr() {
    constexpr float kShakeGain = 3;
    constexpr float kShakeSeconds = 6;

    particleRoot->Play();
    // A fade still running from an earlier call is stopped first, so that it cannot overwrite the
    // full gain set next.
    _delayTween.Kill();
    SetShake(kShakeGain);
    _delayTween = tween::Value(this, kShakeGain, 0, kShakeSeconds, [this](float gain) { SetShake(gain); });
    _delayTween.OnEnd([this] { SetShake(0); });
}

void NukeBombExplosion::SetShake(float gain) {
    if (nukeCamera) nukeCamera->noiseAmplitudeGain = gain;
}

void NukeBombExplosion::ListFields(Fields& fields) {
    fields("particleRoot", particleRoot)("nukeCamera", nukeCamera)("duration", duration);
}

}  // namespace fb
