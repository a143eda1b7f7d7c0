#pragma once

#include "game/core/records/combat_vos.h"
#include "game/entities/entity_set.h"
#include "game/entities/units/base_unit_mono.h"

namespace fb {

class BaseWeapon;
class WeaponList;

/// A unit that fights: it has orders, weapons, and a vicinity of opponents from which it picks its target.
class CombatUnit : public BaseUnitMono {
public:
    /// The vicinity. Commands fill it with the opponents of the present fight.
    EntitySet<BaseUnitMono> detectedEntities;
    Handle<BaseUnitMono> currentTarget;
    AIFeaturesVo aiFeatures;
    Handle<WeaponList> weaponList;

    BaseUnitMono* CurrentDetectedTarget() const { return currentTarget; }
    /// These two are null without a weapon.
    BaseWeapon* EquippedWeapon() const;
    SceneObject* WeaponMuzzle() const;
    virtual bool CanFire() const;
    /// Both are false without a target.
    bool IsInFireRange() const;
    bool IsInDetectRange() const;

    Vec3 MoveToPoint() const { return aiFeatures.destination; }
    void SetMoveToPoint(Vec3 point) { aiFeatures.destination = point; }
    Vec3 LookAtTheDest() const { return aiFeatures.lookAtUponFinish; }
    void SetLookAtTheDest(Vec3 direction) { aiFeatures.lookAtUponFinish = direction; }

    void ClearVicinity() { detectedEntities.Clear(); }
    void AddUnitToVicinity(BaseUnitMono* unit) { detectedEntities.Add(unit); }
    void RemoveUnitFromVicinity(BaseUnitMono* unit) { detectedEntities.Remove(unit); }
    /// These take any range of pointers or handles to units.
    template <class Units>
    void AddUnitsToVicinity(const Units& units) {
        for (BaseUnitMono* unit : units)
            if (unit) AddUnitToVicinity(unit);
    }
    template <class Units>
    void RemoveUnitsFromVicinity(const Units& units) {
        for (BaseUnitMono* unit : units)
            if (unit) RemoveUnitFromVicinity(unit);
    }

    virtual void AllowAutonomousCombat(bool allow) { aiFeatures.allowAutonomousCombat = allow; }
    /// Looks at most once in each of this unit's intervals, which spreads an army's searches over the frames.
    virtual bool ShouldFindNewTarget();
    /// Null when no opponent of the vicinity qualifies.
    virtual BaseUnitMono* FindClosestTarget() const;

    void OnUnitVoUpdated() override;
    void OnGetFromPool() override;
    void OnReturnFromPool() override;
    void ListFields(Fields& fields) override;

protected:
    void OnUnitVoSet(const std::shared_ptr<BaseGameEntityVo>& vo) override;

    /// On a tower: the unit cannot walk there, and shoots further.
    bool StandsHigh() const;
    /// Of unit length and level with the ground.
    Vec3 DirectionTo(Vec3 point) const;
    /// Whether it may move and has somewhere to go.
    bool HasMoveOrder() const { return aiFeatures.canMove() && aiFeatures.destination != kZero; }
    /// Clears the destination, and eases into the facing that came with it. `teleport` also eases onto the spot.
    void EndMoveOrder(bool teleport);
    void TurnTowards(Vec3 direction, float degreesPerSecond);
    /// Eases the body round to a heading.
    void LeanInto(Vec3 heading);

    /// Whether the power-up runs and this unit is on the side that gains from it.
    bool IsPoweredUp() const;
    float DamageFactor() const;
    /// A shot from the equipped weapon's muzzle, at its plain damage and chance, and as yet without a target.
    ProjectileSpawnArgsVo PlainShot() const;

private:
    bool MayEngage(const BaseUnitMono& candidate) const;

    float _tempLastShouldFindTargetTime = 0;
    float _tempRandomCheckTime = 0;
};

}  // namespace fb
