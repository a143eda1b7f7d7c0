/*
 * Finds targets for a fighting unit and answers what its subclasses ask before they move or shoot.
 * `ShouldFindNewTarget` judges at intervals whether the present target still serves, and
 * `FindClosestTarget` searches the vicinity for one. Neither changes `currentTarget`, which is
 * left to the caller. Weapon questions go through `weaponList`, which is set from the weapon type
 * in the record, so a record must be there first.
 */
#include "game/entities/units/combat_unit.h"

#include <limits>

#include "engine/core/fields.h"
#include "engine/core/random.h"
#include "engine/time/clock.h"
#include "engine/time/tween.h"
#include "game/core/enums/teams.h"
#include "game/entities/weapons/base_weapon.h"
#include "game/entities/weapons/weapon_list.h"
#include "services/hooks/rewards.h"

namespace fb {
namespace {

constexpr float kHighGround = 1;
constexpr float kHighGroundReach = 4;
constexpr float kShortestSearchInterval = 0.1f;
constexpr float kLongestSearchInterval = 1;

/// Ranges are straight lines, so a helicopter would otherwise be out of everyone's reach.
constexpr float kHelicopterExtraReach = 10;
float ExtraReachFor(const UnitVo& target) {
    return target.unitType == UnitType::HELICOPTER ? kHelicopterExtraReach : 0;
}

// Compares squares and so needs no root. A target at exactly the range is outside. With a range of
// 20, a helicopter is reached at anything under 30, as its squared distance is held against 900.
// The target must have a record.
bool IsWithin(const Component& unit, const BaseUnitMono& target, float range) {
    const float radius = range + ExtraReachFor(*target.GetUnitVo());
    return SqrDistance(unit.Object()->Position(), target.Object()->Position()) < radius * radius;
}

}  // namespace

void CombatUnit::ListFields(Fields& fields) {
    BaseUnitMono::ListFields(fields);
    fields("weaponList", weaponList);
}

void CombatUnit::OnUnitVoSet(const std::shared_ptr<BaseGameEntityVo>& vo) {
    BaseUnitMono::OnUnitVoSet(vo);
    weaponList->EnableWeapon(Record().weaponType);
    // The interval is drawn anew with each record, so units set up in the same frame drift apart.
    _tempRandomCheckTime = Random::Range(kShortestSearchInterval, kLongestSearchInterval);
}

void CombatUnit::OnUnitVoUpdated() {
    BaseUnitMono::OnUnitVoUpdated();
    weaponList->EnableWeapon(Record().weaponType);
}

void CombatUnit::OnGetFromPool() {
    BaseUnitMono::OnGetFromPool();
    currentTarget = nullptr;
    aiFeatures = {};
}

void CombatUnit::OnReturnFromPool() {
    BaseUnitMono::OnReturnFromPool();
    // The opponents belong to the fight that is over, and the next life must not start with them.
    ClearVicinity();
    // A settling move begun by `EndMoveOrder` would otherwise go on pulling the object after this
    // life has ended.
    tween::Kill(Object());
}

// Weapons

BaseWeapon* CombatUnit::EquippedWeapon() const { return weaponList->CurrentSelectedWeapon(); }

SceneObject* CombatUnit::WeaponMuzzle() const {
    const BaseWeapon* weapon = EquippedWeapon();
    return weapon ? weapon->muzzle.Get() : nullptr;
}

bool CombatUnit::CanFire() const {
    const BaseWeapon* weapon = EquippedWeapon();
    return weapon && weapon->CanFire(Record().team == kPlayerTeam);
}

bool CombatUnit::IsPoweredUp() const { return PowerReward::isRewarding && Record().team == kPlayerTeam; }

float CombatUnit::DamageFactor() const { return IsPoweredUp() ? PowerReward::power : 1; }

// Needs an equipped weapon, which a true `CanFire` here ensures.
ProjectileSpawnArgsVo CombatUnit::PlainShot() const { return EquippedWeapon()->Shot(Record().team); }

// Targets

bool CombatUnit::IsInFireRange() const {
    const BaseWeapon* weapon = EquippedWeapon();
    return currentTarget && weapon &&
           IsWithin(*this, *currentTarget, weapon->Range() + (StandsHigh() ? kHighGroundReach : 0));
}

bool CombatUnit::IsInDetectRange() const {
    return currentTarget && IsWithin(*this, *currentTarget, Stats().detectRange - Stats().randomOffset);
}

bool CombatUnit::ShouldFindNewTarget() {
    if (Time::Now() - _tempLastShouldFindTargetTime < _tempRandomCheckTime) return false;
    // Stamped before the checks, so that a search which finds nobody also waits out the interval.
    // With an interval of 0.4 s and a look at 10.0, calls before 10.4 answer false.
    _tempLastShouldFindTargetTime = Time::Now();

    // From high ground a closer opponent replaces the target even when the old one still serves.
    // If nobody qualifies, the common checks below decide.
    if (StandsHigh())
        if (const BaseUnitMono* closest = FindClosestTarget()) return closest != currentTarget;

    if (!currentTarget || !currentTarget->IsInPlay()) return true;
    const UnitVo& target = *currentTarget->GetUnitVo();
    if (!Record().canEngageNonThreatUnits && !target.isConsideredThreat()) return true;
    // A unit that cannot move has no way to close the distance, so a target beyond its fire range
    // is of no use to it.
    if (!aiFeatures.canMove() && !IsInFireRange()) return true;
    if (!IsInDetectRange()) return true;
    return !aiFeatures.prioritizePlayer && target.unitStatsVo->isControlledByPlayer;
}

BaseUnitMono* CombatUnit::FindClosestTarget() const {
    const Vec3 position = Object()->Position();
    const float detectRange = Stats().detectRange;
    BaseUnitMono* closest = nullptr;
    float closestDistance = std::numeric_limits<float>::max();

    // A vicinity can be a whole army, so those beyond any reach are passed by before anything else is looked at.
    const float longestReach = detectRange + kHelicopterExtraReach;
    // Goes by index because the entity and its scene object are read from the set separately.
    // Entries that have become null are skipped.
    for (size_t i = 0; i < detectedEntities.size(); ++i) {
        BaseUnitMono* candidate = detectedEntities[i];
        if (!candidate) continue;
        const float distance = Distance(position, detectedEntities.ObjectAt(i).Position());
        if (distance > longestReach) continue;
        // Without the player to put first, only one closer than the closest so far can change the outcome.
        if (!aiFeatures.prioritizePlayer && !(distance < closestDistance)) continue;
        if (!candidate->IsInPlay()) continue;
        const UnitVo& record = *candidate->GetUnitVo();
        const float reach = detectRange + ExtraReachFor(record);
        // The player wins outright wherever he stands in the set. With a detect range of 20 he is
        // returned at 15 even if another opponent stands at 5, provided that he may be engaged.
        const bool comesFirst =
            aiFeatures.prioritizePlayer && record.unitStatsVo->isControlledByPlayer && distance < reach;
        const bool isCloser = distance < closestDistance && distance <= reach;
        // `MayEngage` is asked last, so its cast is spent only on candidates that would win.
        if (!(comesFirst || isCloser) || !MayEngage(*candidate)) continue;
        if (comesFirst) return candidate;
        closest = candidate;
        closestDistance = distance;
    }
    return closest;
}

bool CombatUnit::MayEngage(const BaseUnitMono& candidate) const {
    const UnitVo& other = *candidate.GetUnitVo();
    if (other.team == Record().team) return false;
    // A unit that does not put the player first ignores him, unless his own record may engage
    // units that are no threat.
    if (other.unitStatsVo->isControlledByPlayer && !aiFeatures.prioritizePlayer && !other.canEngageNonThreatUnits)
        return false;
    // Such a unit takes any opponent that got this far, including those not yet sent into battle.
    if (Record().canEngageNonThreatUnits) return true;
    if (!other.isConsideredThreat()) return false;
    // A fighter who has not been sent into the battle is left alone.
    const auto* fighter = dynamic_cast<const CombatUnit*>(&candidate);
    return !fighter || fighter->aiFeatures.canMoveForCombat();
}

// Movement

bool CombatUnit::StandsHigh() const { return Object()->Position().y > kHighGround; }

Vec3 CombatUnit::DirectionTo(Vec3 point) const { return Normalized(WithY(point - Object()->Position(), 0)); }

void CombatUnit::EndMoveOrder(bool teleport) {
    constexpr float kSettleSeconds = 0.1f;
    if (teleport) tween::Move(this, Object(), aiFeatures.destination, kSettleSeconds).Eased(Ease::Linear);
    if (aiFeatures.lookAtUponFinish != kZero)
        tween::Rotate(this, Object(), LookRotation(aiFeatures.lookAtUponFinish), kSettleSeconds).Eased(Ease::Linear);
    // `kZero` means no order to `HasMoveOrder`. It is set last because the move above still needs
    // the spot.
    aiFeatures.destination = kZero;
}

void CombatUnit::TurnTowards(Vec3 direction, float degreesPerSecond) {
    if (direction == kZero) return;
    // Turns at a steady rate: 180 degrees a second in a frame of 0.02 s gives at most 3.6 degrees.
    Object()->SetRotation(
        RotateTowards(Object()->Rotation(), LookRotation(direction), degreesPerSecond * Time::Delta()));
}

void CombatUnit::LeanInto(Vec3 heading) {
    constexpr float kSharePerSecond = 5.5f;
    if (heading == kZero) return;
    // Takes a share of what is left of the turn, so the turn slows as it nears its end. A frame of
    // 0.02 s covers 0.11 of the rest.
    Object()->SetRotation(Lerp(Object()->Rotation(), LookRotation(heading), kSharePerSecond * Time::Delta()));
}

}  // namespace fb
