#pragma once

#include <vector>

#include "engine/render/material.h"
#include "game/entities/animation/hit_flash.h"
#include "game/entities/units/combat_unit.h"

namespace fb {

class MeshRenderer;
class UnitAnimation;

/// What soldiers and gun nests share: they fire small arms, light up when hit or inspired, and sink away when dead.
class InfantryUnit : public CombatUnit {
public:
    Handle<UnitAnimation> unitAnimation;
    /// Found at creation when the template lists none.
    std::vector<Handle<MeshRenderer>> highlightedRenderers;
    /// By unit level, clamped.
    std::vector<Material> defaultMaterials, hitMaterials;
    bool useHighlightEffectOnDamage = true;

    void AutoFindRenderers();

    void LateUpdateTick() override;
    void OnReturnFromPool() override;
    void ListFields(Fields& fields) override;

protected:
    void OnCreate() override;
    void OnDamageTaken(int amount) override;
    void OnUnitDied() override;

    /// The meshes of the first child, unless a subclass knows better.
    virtual std::vector<Handle<MeshRenderer>> BodyRenderers() const;
    void SetHighlighted(bool isHighlighted);
    /// Requests a shot, with the bonuses of aura and power-up. Nobody fires at the dead.
    void FireProjectileToCurrentTarget(BaseUnitMono* target);

private:
    void Sink();

    HitFlash _hitFlash;
};

}  // namespace fb
