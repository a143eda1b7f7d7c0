/*
 * Plays the upgrade effects: a jump with a tilt for a building, and particles for a unit. The
 * building's tweens all start together and are set in sequence by their delays.
 */
#include "game/entities/animation/upgrade_animation.h"

#include "engine/core/fields.h"
#include "engine/render/particle_system.h"
#include "engine/scene/scene_object.h"
#include "engine/time/tween.h"

namespace fb {

// The rest pose is taken here, before a jump can disturb it.
void TentBuildingUpgradeAnimation::OnCreate() {
    _awakeScale = Object()->LocalScale();
    _awakeLocalPos = Object()->LocalPosition();
    _awakeLocalRot = EulerAngles(Object()->LocalRotation());
}

void TentBuildingUpgradeAnimation::Play() {
    constexpr float kTiltDegrees = -30;
    constexpr float kTiltSeconds = 0.8f;
    constexpr float kRightingSeconds = 0.1f;
    constexpr float kJumpHeight = 3;
    constexpr float kHalfJumpSeconds = 0.45f;

    SceneObject* body = Object();
    // A second call during a jump starts over from the rest position instead of adding to it.
    tween::Kill(body);
    body->SetLocalScale(_awakeScale);
    body->SetLocalPosition(_awakeLocalPos);

    tween::LocalRotateAngles(this, body, kRight * kTiltDegrees, kTiltSeconds).Relative();
    // Ends at 0.8 + 0.1 = 0.9 seconds, just as the two halves of the jump land it.
    tween::LocalRotateAngles(this, body, _awakeLocalRot, kRightingSeconds).After(kTiltSeconds);
    tween::MoveY(this, body, kJumpHeight, kHalfJumpSeconds).Eased(Ease::OutCubic);
    tween::MoveY(this, body, 0, kHalfJumpSeconds).Eased(Ease::InCubic).After(kHalfJumpSeconds).OnComplete([body] {
        // A building without particles lands without dust.
        if (auto* dust = body->GetInChildren<ParticleSystem>()) dust->Play();
    });
}

void UnitUpgradeAnimation::Play() { _particleSystem->Play(); }

void UnitUpgradeAnimation::ListFields(Fields& fields) { fields("particleSystem", _particleSystem); }

}  // namespace fb
