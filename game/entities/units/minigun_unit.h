#pragma once

#include <array>

#include "engine/physics/physics.h"
#include "engine/time/tween.h"
#include "game/entities/units/infantry_unit.h"

namespace fb {

/// A fixed gun nest. It keeps no target: it swings round to an enemy, sweeps to and fro, and hits what is in line.
class MinigunUnit : public InfantryUnit {
public:
    /// Swings about the vertical, and fires along its forward axis.
    Handle<SceneObject> gunRoot;
    /// This alone decides whom it can hit.
    LayerMask enemyLayerMask;

    bool CanInteract() const override { return false; }
    void SetVo(std::shared_ptr<BaseGameEntityVo> vo) override;
    void UpdateTick() override;
    void ListFields(Fields& fields) override;

private:
    void OnUnitDied() override;

    void Spot();
    void Sweep();
    void FireEmptyProjectile(Vec3 point);

    std::array<RayHit, 16> _raycastHitBuffer;
    /// 0 until it has seen one.
    float _lastEnemySeenTime = 0;
    float _lastRotateTime = 0;
    int _aimRotationDir = 1;
    Tween _initialRotateTween;
};

}  // namespace fb
