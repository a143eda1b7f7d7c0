/*
 * Animates a flag change: progress from 0 to 1 lowers the cloth, swaps its material at the bottom
 * and raises it again. Repeated calls to FlagPoleAnimationUpdate drive it, one for each frame; a
 * reset returns the cloth to the top in its default material.
 */
#include "game/entities/animation/flag_pole.h"

#include "engine/audio/audio_source.h"
#include "engine/core/assets.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/time/clock.h"
#include "engine/time/tween.h"
#include "game/core/config/resource_config.h"

namespace fb {
namespace {

void LoadFlatSound(AudioSource& source, SoundType sound) {
    source.clip = Assets::Shared<CD_SoundList>(CD_SoundList::kPath)->sounds.at(sound);
    source.spatialBlend = 0;
}

}  // namespace

void FlagPole::ListFields(Fields& fields) {
    fields("flagPointA", flagPointA)("flagPointB", flagPointB);
    fields("defaultMaterial", defaultMaterial)("switchMaterial", switchMaterial);
    fields("meshRenderer", meshRenderer)("requiredRankMeshRenderer", requiredRankMeshRenderer);
    fields("successParticles", successParticles)("successAudio", successAudio)("flagAudio", flagAudio);
}

void FlagPole::OnEnable() {
    ResetAnimValues();
    LoadFlatSound(*flagAudio, SoundType::FLAG_DROPPING);
    LoadFlatSound(*successAudio, SoundType::BASE_CAPTURED);
}

void FlagPole::ResetAnimValues() {
    meshRenderer->material = defaultMaterial;
    _animationProgress = 0;
    _hasSetEnemyFlag = false;
    PlaceCloth();
}

void FlagPole::FlagPoleAnimationUpdate(float mult) {
    // The sound starts with a capture, and again after a long pause in it.
    if (flagAudio->clip && Time::Now() - _lastAnimUpdateTime > flagAudio->clip->Length()) flagAudio->Play();
    _lastAnimUpdateTime = Time::Now();

    // A steady factor of 0.5 fills the progress in 2 seconds, and the clamp holds it there.
    _animationProgress = Clamp01(_animationProgress + Time::Delta() * mult);
    // The swap happens once: the new material then stays until ResetAnimValues.
    if (_animationProgress >= 0.5f && !std::exchange(_hasSetEnemyFlag, true)) meshRenderer->material = switchMaterial;
    PlaceCloth();
}

void FlagPole::PlaceCloth() {
    // Progress 0, 0.25, 0.5, 0.75 and 1 give heights 1, 0.5, 0, 0.5 and 1. The height also scales
    // the cloth, which has shrunk to almost nothing around the swap and so hides it.
    const float height = std::abs(2 * _animationProgress - 1);
    SceneObject* cloth = meshRenderer->Object();
    cloth->SetPosition(Lerp(flagPointB->Position(), flagPointA->Position(), height));
    cloth->SetLocalScale({height, 1, 1});
}

void FlagPole::PlaySuccessParticles() {
    for (ParticleSystem* effect : successParticles) effect->Play();
    successAudio->Play();
}

void FlagPole::TestFlagAnim() {
    ResetAnimValues();
    // The factor grows evenly from 0 to 1 in 2 seconds and averages 0.5, which brings the progress
    // to about 1.
    tween::Value(this, 0, 1, 2, [this](float mult) { FlagPoleAnimationUpdate(mult); }).Eased(Ease::Linear);
}

}  // namespace fb
