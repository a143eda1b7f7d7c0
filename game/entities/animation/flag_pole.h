#pragma once

#include <vector>

#include "engine/render/material.h"
#include "engine/scene/component.h"

namespace fb {

class AudioSource;
class MeshRenderer;
class ParticleSystem;

/// The capture of a section's flag: the enemy's colours go down in the first half, and the player's up in the second.
class FlagPole : public Component {
public:
    /// The top and the foot of the pole.
    Handle<SceneObject> flagPointA, flagPointB;
    /// The enemy's colours and the captor's.
    Material defaultMaterial, switchMaterial;
    /// The cloth.
    Handle<MeshRenderer> meshRenderer;
    /// The sign that shows the badge of the rank needed to finish the level.
    Handle<MeshRenderer> requiredRankMeshRenderer;
    std::vector<Handle<ParticleSystem>> successParticles;
    Handle<AudioSource> successAudio, flagAudio;

    /// From 0 to 1.
    float AnimProgress() const { return _animationProgress; }
    /// Advances the capture by this frame's time, times `mult`.
    void FlagPoleAnimationUpdate(float mult);
    void PlaySuccessParticles();
    void ResetAnimValues();
    /// Previews a capture.
    void TestFlagAnim();

    void ListFields(Fields& fields) override;

private:
    void OnEnable() override;
    void PlaceCloth();

    float _animationProgress = 0;
    float _lastAnimUpdateTime = 0;
    bool _hasSetEnemyFlag = false;
};

}  // namespace fb
