/*
 * Drops a pod from the sky, opens it, and restores it from its record. The fall and the opening
 * are tweens, and the record gets its flags beside them, so OnUnitVoSet can rebuild the pod
 * without playing either. The interaction root is switched off during the fall and when the pod
 * opens.
 */
#include "game/entities/props/drop_pod_building_mono.h"

#include "engine/animation/animator.h"
#include "engine/camera/virtual_camera.h"
#include "engine/render/particle_system.h"

namespace fb {
namespace {

// The pod is closed at 0 and open at 1.
constexpr AnimatorId kOpenValue{"OpenValue"};

}  // namespace

void DropPodBuildingMono::ListFields(Fields& fields) {
    BaseBuildingMono::ListFields(fields);
    fields("dropPodAnimator", dropPodAnimator)("openParticle", openParticle);
    fields("dropPodContentRoot", dropPodContentRoot)("interactionRoot", interactionRoot);
    fields("landParticle", landParticle)("landImpulse", landImpulse);
}

void DropPodBuildingMono::ListMethods(Methods& methods) {
    methods("OnPlayerPressButton", this, &DropPodBuildingMono::OnPlayerPressButton);
    methods("OnPlayerExitButton", this, &DropPodBuildingMono::OnPlayerExitButton);
}

void DropPodBuildingMono::OnUnitVoSet(const std::shared_ptr<BaseGameEntityVo>& vo) {
    BaseBuildingMono::OnUnitVoSet(vo);
    _dropPodBuildingVo = std::dynamic_pointer_cast<DropPodBuildingVo>(vo);
    if (!_dropPodBuildingVo) throw std::invalid_argument("A pod needs a DropPodBuildingVo");

    // Nothing resumes the fall of a pod that was saved in the air, so every pod starts out landed.
    _dropPodBuildingVo->hasDropped = true;
    _dropPodBuildingVo->cachedPosition.y = 0;
    Object()->SetPosition(WithY(Object()->Position(), 0));
    // The pod is closed first and opened last if the record says so; opening shows the content
    // whatever isContentVisible holds.
    ResetDropPod();
    dropPodContentRoot->SetActive(_dropPodBuildingVo->isContentVisible);
    if (_dropPodBuildingVo->hasOpened) OpenDropPodInstant();
}

void DropPodBuildingMono::OnReturnFromPool() {
    // A tween left running would go on moving the pooled pod and then land it.
    _fallTween.Kill();
    _openTween.Kill();
    _isPlayerPressingButton = false;
}

void DropPodBuildingMono::PlayDropPodDropAnimationAt(Vec3 point) {
    constexpr float kHeight = 15;
    constexpr float kSeconds = 2;
    interactionRoot->SetActive(false);
    _dropPodBuildingVo->hasDropped = false;
    Object()->SetPosition(WithY(point, kHeight));
    // The cubic easing gathers speed: after 1 of the 2 seconds the pod has covered an eighth of
    // the way, from 15 down to 13.125.
    _fallTween = tween::MoveY(this, Object(), 0, kSeconds).Eased(Ease::InCubic).OnComplete([this] { OnLanded(); });
    SetDropPodContentVisible(true);
}

void DropPodBuildingMono::OnLanded() {
    constexpr float kJolt = 0.3f;
    // A pod that was opened during its fall keeps its interaction off.
    interactionRoot->SetActive(!_dropPodBuildingVo->hasOpened);
    _dropPodBuildingVo->hasDropped = true;
    landParticle->Play();
    landImpulse->GenerateImpulseAt(Object()->Position(), -kUp * kJolt);
}

void DropPodBuildingMono::OpenDropPod() {
    constexpr float kSeconds = 0.5f;
    interactionRoot->SetActive(false);
    // Recorded at once, so a pod restored during the animation comes back fully open.
    _dropPodBuildingVo->hasOpened = true;
    dropPodContentRoot->SetActive(true);
    _openTween =
        tween::Value(this, 0, 1, kSeconds, [this](float open) { dropPodAnimator->SetFloat(kOpenValue, open); });
    openParticle->Play();
}

// Unlike the opening, which also shows the content, this records the choice for the next restore.
void DropPodBuildingMono::SetDropPodContentVisible(bool isVisible) {
    dropPodContentRoot->SetActive(isVisible);
    _dropPodBuildingVo->isContentVisible = isVisible;
}

void DropPodBuildingMono::OpenDropPodInstant() {
    interactionRoot->SetActive(false);
    dropPodContentRoot->SetActive(true);
    dropPodAnimator->SetFloat(kOpenValue, 1);
}

// Changes only what is seen. The record stays as it is, since OnUnitVoSet still reads hasOpened
// from it afterwards.
void DropPodBuildingMono::ResetDropPod() {
    interactionRoot->SetActive(true);
    openParticle->Stop();
    dropPodAnimator->SetFloat(kOpenValue, 0);
}

}  // namespace fb
