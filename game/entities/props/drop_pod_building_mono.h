#pragma once

#include "engine/scene/bound_event.h"
#include "engine/time/tween.h"
#include "game/entities/buildings/base_building_mono.h"

namespace fb {

class Animator;
class ImpulseSource;
class ParticleSystem;

/// The pod that brings the mech. It keeps its record in step with what is seen, and can be restored from it.
class DropPodBuildingMono : public BaseBuildingMono, public MethodSource {
public:
    /// Takes "OpenValue", from 0 for closed to 1.
    Handle<Animator> dropPodAnimator;
    Handle<ParticleSystem> openParticle;
    Handle<SceneObject> dropPodContentRoot;
    /// The button and its areas.
    Handle<SceneObject> interactionRoot;
    /// The dust and the jolt of the landing.
    Handle<ParticleSystem> landParticle;
    Handle<ImpulseSource> landImpulse;

    const std::shared_ptr<DropPodBuildingVo>& GetDropPodBuildingVo() const { return _dropPodBuildingVo; }
    /// Where the player is put when he takes the content.
    Vec3 DropPodContentPos() const { return dropPodContentRoot->Position(); }
    bool IsPlayerPressingButton() const { return _isPlayerPressingButton; }

    /// It lands on the ground below the point after 2 s.
    void PlayDropPodDropAnimationAt(Vec3 point);
    void OpenDropPod();
    void SetDropPodContentVisible(bool isVisible);

    // These change what is seen, and not the record.
    void OpenDropPodInstant();
    void ResetDropPod();

    // The button's trigger calls these.
    void OnPlayerPressButton() { _isPlayerPressingButton = true; }
    void OnPlayerExitButton() { _isPlayerPressingButton = false; }

    void OnReturnFromPool() override;
    void ListFields(Fields& fields) override;
    void ListMethods(Methods& methods) override;

protected:
    /// Throws for a record of another kind.
    void OnUnitVoSet(const std::shared_ptr<BaseGameEntityVo>& vo) override;

private:
    void OnLanded();

    std::shared_ptr<DropPodBuildingVo> _dropPodBuildingVo;
    bool _isPlayerPressingButton = false;
    Tween _fallTween, _openTween;
};

}  // namespace fb
