#pragma once

#include "engine/scene/component.h"
#include "engine/time/tween.h"

namespace fb {

class Animator;
class IKControl;
class Rig;
class WeaponList;

/// Moves the player's gun between where he carries it and where he aims it.
class PlayerGunRootAnimationHandler : public Component {
public:
    Handle<SceneObject> pointAim, pointIdle, gunRoot;
    Handle<Animator> playerAnimator;
    Handle<IKControl> ikControl;

    void ListFields(Fields& fields) override;

private:
    void OnUpdate() override;

    /// 0 is aiming and 1 is at ease.
    float _currentLerp = 0;
};

/// Blends the player's arms between carrying, aiming and the kick of a shot, and frees them when he rides or falls.
class PlayerWeaponAnimatorRigBlend : public Component {
public:
    Handle<Animator> playerAnimator;
    Handle<Rig> idleRig, aimRig, fireRig;
    Handle<WeaponList> weaponList;

    void ListFields(Fields& fields) override;

private:
    void OnUpdate() override;

    Tween _fireTween;
    float _weight = 0;
};

}  // namespace fb
