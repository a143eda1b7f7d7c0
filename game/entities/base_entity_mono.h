#pragma once

#include <memory>

#include "engine/core/event.h"
#include "engine/physics/collider.h"
#include "engine/scene/component.h"

namespace fb {

class IInteractable;
class BaseGameEntityVo;
struct ProjectileSpawnArgsVo;

/// The root component of every unit, mount and building. It shows the record that a manager hands it, and talks to the
/// rest of the game only through its events.
class BaseEntityMono : public Component, public ITriggerListener {
public:
    Event<const ProjectileSpawnArgsVo&> SpawnProjectile;
    Event<BaseEntityMono*> OnDead;
    /// Damage or healing.
    Event<BaseEntityMono*> OnHealthChange;
    Event<BaseEntityMono*> OnTakeDamage;
    Event<IInteractable*> OnInteractableEnter;
    Event<IInteractable*> OnInteractableExit;
    Event<> OnBaseEntityVoSet;
    Event<> OnBaseEntityVoUpdated;

    /// Whether areas may start an interaction with it now.
    virtual bool CanInteract() const { return _canInteract; }
    /// Null until one is set.
    virtual std::shared_ptr<BaseGameEntityVo> GetBaseGameEntityVo() const = 0;
    virtual void SetVo(std::shared_ptr<BaseGameEntityVo> vo) = 0;
    virtual void TakeDamage(int amount) = 0;
    virtual void Heal(int amount) = 0;
    /// To be called after changing the record.
    virtual void OnUnitVoUpdated();

    /// Stores the object's local pose in the record.
    void CacheTransformToVo();
    /// Gives the record's object the stored pose. A record without an object adopts this one.
    void ApplyCachedTransformFromVo();

    void ListFields(Fields& fields) override;

protected:
    virtual void OnUnitVoSet(const std::shared_ptr<BaseGameEntityVo>& vo);
    virtual void OnDamageTaken(int /*amount*/) {}
    virtual void OnUnitDied() {}

    void OnTriggerEnter(Collider* other) override;
    void OnTriggerExit(Collider* other) override;

private:
    bool _canInteract = false;
};

}  // namespace fb
