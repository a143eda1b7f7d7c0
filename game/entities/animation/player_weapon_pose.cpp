/*
 * Poses the gun and the arms each frame from the animator's aiming flag and, for the arms, from
 * the state of the arms layer.
 */
#include "game/entities/animation/player_weapon_pose.h"

#include "engine/animation/animator.h"
#include "engine/animation/rig.h"
#include "engine/time/clock.h"
#include "game/entities/animation/player_animator.h"
#include "game/entities/weapons/base_weapon.h"
#include "game/entities/weapons/weapon_list.h"

namespace fb {

using namespace player_animator;

void PlayerGunRootAnimationHandler::ListFields(Fields& fields) {
    fields("pointAim", pointAim)("pointIdle", pointIdle)("gunRoot", gunRoot);
    fields("playerAnimator", playerAnimator)("ikControl", ikControl);
}

void PlayerGunRootAnimationHandler::OnUpdate() {
    constexpr float kSwitchesPerSecond = 3;
    const bool isAiming = playerAnimator->GetBool(kIsAiming);
    ikControl->ikActive = isAiming;
    // Moves at a steady rate, so a full switch takes a third of a second, while the IK above
    // changes at once.
    _currentLerp = MoveTowards(_currentLerp, isAiming ? 0 : 1, kSwitchesPerSecond * Time::Delta());
    gunRoot->SetPose(Lerp(pointAim->Position(), pointIdle->Position(), _currentLerp),
                     Lerp(pointAim->Rotation(), pointIdle->Rotation(), _currentLerp));
}

void PlayerWeaponAnimatorRigBlend::ListFields(Fields& fields) {
    fields("playerAnimator", playerAnimator)("weaponList", weaponList);
    fields("idleRig", idleRig)("aimRig", aimRig)("fireRig", fireRig);
}

void PlayerWeaponAnimatorRigBlend::OnUpdate() {
    constexpr float kSharePerSecond = 15.5f;
    const std::string_view state = playerAnimator->CurrentStateName(kArmsLayer);
    // Runs before the early return, so the aim weight stays current while he sits or lies.
    _weight = Lerp(_weight, playerAnimator->GetBool(kIsAiming) ? 1 : 0, kSharePerSecond * Time::Delta());
    if (state == kSitting || state == kFallen) {
        // A live pulse would raise the fire rig again after it is zeroed.
        _fireTween.Kill();
        idleRig->weight = aimRig->weight = fireRig->weight = 0;
        return;
    }
    idleRig->weight = 1 - _weight;
    aimRig->weight = _weight;
    // One pulse at a time: while the firing state lasts, the next starts when the last has ended.
    if (state != kFiring || _fireTween.IsActive()) return;
    // Folds a run from 0 to 2 into a rise and a fall: 0.5 gives 0.5, 1 gives 1 and 1.5 gives 0.5.
    // The easing puts the peak at about 13% of the fire delay.
    const auto pulse = [this](float value) { fireRig->weight = value < 1 ? value : 2 - value; };
    _fireTween =
        tween::Value(this, 0, 2, weaponList->CurrentSelectedWeapon()->weaponVo.fireDelay, pulse).Eased(Ease::OutQuint);
}

}  // namespace fb
