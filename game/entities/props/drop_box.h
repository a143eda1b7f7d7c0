#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/time/tween.h"
#include "game/core/records/transform_vo.h"

namespace fb {

class AudioSource;
class MeshRenderer;
class ParticleSystem;
class RigidBody;
enum class SoundType;

/// What is seen of a supply crate: it falls under a parachute, lands, and springs open.
class DropBox : public Component {
public:
    /// The crate with its parachute, which falls, and the solid crate, which is kinematic and rides in that.
    Handle<RigidBody> rootBody, childBody;
    /// The sides. Those named "Back", "Top", "Front", "Left" and "Right" fall outwards.
    std::vector<Handle<RigidBody>> createPieces;
    Handle<ParticleSystem> explosionParticle;
    /// Marks the closed crate.
    Handle<SceneObject> redExtra;
    Handle<MeshRenderer> parachute;
    /// Its areas, which work once it has landed.
    Handle<SceneObject> interactableRoot;
    bool hasCompletedDropAnimation = false;
    bool hasCompletedOpen = false;
    Handle<AudioSource> audioSource;
    /// It opens only after a rewarded ad.
    bool shouldShowAd = false;
    Handle<SceneObject> adObject;

    /// It counts as landed after 4 s, wherever the physics has got to.
    void DropAnimation();
    void OpenCreateAnim(float duration);
    void SetAd(bool showAd);

    // These jump to a state: landed, open, and closed under its parachute.
    void MakeDropped();
    void MakeOpen() { OpenCreateAnim(0); }
    void ResetAnimation();

    void ListFields(Fields& fields) override;

private:
    void OnCreate() override;

    void ResetPieces();
    void PlaceBodies(Vec3 rootPosition);
    void OnLanded();
    void Play(SoundType sound);

    Tween _parachuteCloseTween;
    Vec3 _awakeRootPos = kZero;
    Vec3 _awakeChildPos = kZero;
    std::vector<TransformVo> _awakeCreatePiecePos;
};

}  // namespace fb
