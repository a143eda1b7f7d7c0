#pragma once

#include "engine/animation/animation_clip.h"
#include "engine/scene/component.h"
#include "game/core/records/combat_vos.h"

namespace fb {

/// A weapon's tuning, cooldown and effects. Whoever holds it requests the shot itself.
class BaseWeapon : public Component {
public:
    Handle<SceneObject> muzzle;
    WeaponVo weaponVo;
    /// Each, when set, replaces that clip of the soldier who holds the weapon.
    AnimationClipRef weaponAimClipOverride, weaponFireClipOverride, weaponIdleClipOverride, weaponAimMoveClipOverride;
    /// Drawn at creation, so that a squad does not stop in one line.
    float randRangeOffset = 0;

    float Range() const { return weaponVo.shootRange - randRangeOffset; }
    /// The player's side reloads faster while the power-up runs.
    bool CanFire(bool isTeamate) const;
    /// Starts the cooldown and shows the shot.
    virtual void DoFireEffect();
    /// A straight shot from the muzzle at the weapon's plain damage and chance, as yet without a target.
    ProjectileSpawnArgsVo Shot(int firedTeam) const;

    void ListFields(Fields& fields) override;

protected:
    void OnCreate() override;

private:
    float _lastFireTime = 0;
};

}  // namespace fb
