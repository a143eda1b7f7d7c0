/*
 * Binds a unit to its record and passes damage, healing and pool events on. `SetVo` stores the
 * record before it calls the subclass hook, so the hook can already read it.
 */
#include "game/entities/units/base_unit_mono.h"

#include <stdexcept>

#include "engine/core/log.h"

namespace fb {

void BaseUnitMono::SetVo(std::shared_ptr<BaseGameEntityVo> vo) {
    // A record of another kind casts to null, so the unit counts as dead and the refill is
    // skipped.
    _unitVo = std::dynamic_pointer_cast<UnitVo>(vo);
    if (!IsDead()) Stats().ApplyHealthLevel(Stats().unitLevel);
    OnUnitVoSet(vo);
}

void BaseUnitMono::TakeDamage(int amount) {
    if (IsDead()) return;
    Stats().ApplyDamage(amount);
    OnHealthChange(this);
    OnDamageTaken(amount);
    OnTakeDamage(this);
    if (!IsDead()) return;
    OnUnitDied();
    OnDead(this);
}

void BaseUnitMono::Heal(int amount) {
    Stats().Heal(amount);
    OnHealthChange(this);
}

void BaseUnitMono::CacheTransformToVo() {
    if (_unitVo && CheckRecordRefersHere()) _unitVo->CacheLocalTransformToVo();
}

void BaseUnitMono::ApplyCachedTransformFromVo() {
    if (!_unitVo || !CheckRecordRefersHere()) return;
    _unitVo->ApplyCachedTransformFromVo();
    OnCachedTransformApplied();
}

void BaseUnitMono::OnGetFromPool() {
    // Clearing comes before the event, so whoever subscribes during the event stays subscribed.
    SpawnProjectile.Clear();
    OnDead.Clear();
    OnGetFromPoolEvent();
}

void BaseUnitMono::OnReturnFromPool() { OnReturnToPoolEvent(); }

bool BaseUnitMono::CheckRecordRefersHere() const {
    // A pooled unit's last record may by now refer to another object.
    if (_unitVo->gameObjectRef == Object()) return true;
    Log::Error("Unit Vo Does Not Reference To {}", Object()->Name());
    return false;
}

void BaseUnitMono::ThrowNoRecord() const { throw std::logic_error("The unit " + Object()->Path() + " has no record"); }

}  // namespace fb
