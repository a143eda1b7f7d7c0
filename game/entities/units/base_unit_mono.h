#pragma once

#include <memory>

#include "engine/scene/scene_object.h"
#include "framework/pools/poolable.h"
#include "game/core/records/unit_vo.h"
#include "game/entities/base_entity_mono.h"

namespace fb {

/// Anything that has health: soldiers, vehicles, mounts, mines, obstacles and the flag.
class BaseUnitMono : public BaseEntityMono, public IPoolable {
public:
    Event<> OnGetFromPoolEvent;
    Event<> OnReturnToPoolEvent;
    /// The share of its hit chance that the unit gains while it stands in the leader's aura.
    float hitChanceMultiplier = 0;

    /// Null until one is set. A unit in the pool keeps its last one.
    const std::shared_ptr<UnitVo>& GetUnitVo() const { return _unitVo; }
    /// Throws without a record.
    UnitStatsVo& Stats() const { return *Record().unitStatsVo; }
    /// A unit without a record counts as dead.
    bool IsDead() const { return !_unitVo || _unitVo->unitStatsVo->isDead(); }
    /// Alive, and not in the pool.
    bool IsInPlay() const { return !IsDead() && Object()->IsActiveInHierarchy(); }

    std::shared_ptr<BaseGameEntityVo> GetBaseGameEntityVo() const override { return _unitVo; }
    /// A living record is refilled to the health of its level.
    void SetVo(std::shared_ptr<BaseGameEntityVo> vo) override;
    /// Does nothing to the dead. `OnDead` comes last, so its listeners may return the unit to the pool.
    void TakeDamage(int amount) override;
    void Heal(int amount) override;

    /// Unlike the entity's own, these two refuse a record that does not refer to this object.
    void CacheTransformToVo();
    void ApplyCachedTransformFromVo();

    /// Drops the previous life's listeners of `SpawnProjectile` and `OnDead`. There is no new record yet.
    void OnGetFromPool() override;
    void OnReturnFromPool() override;

    /// The unit manager calls these, in each frame's update and late update.
    virtual void UpdateTick() {}
    virtual void LateUpdateTick() {}

protected:
    virtual void OnCachedTransformApplied() {}
    /// Throws without a record.
    UnitVo& Record() const {
        if (!_unitVo) ThrowNoRecord();
        return *_unitVo;
    }

private:
    [[noreturn]] void ThrowNoRecord() const;
    bool CheckRecordRefersHere() const;

    std::shared_ptr<UnitVo> _unitVo;
};

}  // namespace fb
