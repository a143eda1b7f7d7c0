#pragma once

#include <memory>
#include <vector>

#include "engine/core/lifetime.h"
#include "game/core/enums/pool_key.h"
#include "game/core/enums/unit_enums.h"
#include "game/core/records/transform_vo.h"

namespace fb {

class BaseEntityMono;
class BaseUnitMono;
class UnitVo;

/// A combat unit's orders and switches. Its component holds them, and they are not saved with the unit.
struct AIFeaturesVo {
    using AIFlags = fb::AIFlags;

    bool canMove() const { return HasFlag(aiFlags, AIFlags::CAN_MOVE); }
    bool canMoveForCombat() const { return HasFlag(aiFlags, AIFlags::CAN_MOVE_FOR_COMBAT); }
    bool canAim() const { return HasFlag(aiFlags, AIFlags::CAN_AIM); }
    bool canAttack() const { return HasFlag(aiFlags, AIFlags::CAN_ATTACK); }

    /// Orders belong to one unit, so a clone starts without any.
    AIFeaturesVo Clone() const { return {}; }
    void ListFields(Fields& fields);

    AIFlags aiFlags{};
    /// Zero means no order.
    Vec3 destination = kZero;
    Vec3 lookAtUponFinish = kZero;
    bool usePathFindingIfAvailable = false;
    bool allowAutonomousCombat = false;
    bool prioritizePlayer = false;
};

/// A weapon's tuning.
struct WeaponVo {
    void ListFields(Fields& fields);

    WeaponType weaponType = WeaponType::NONE;
    PoolKey bulletKey = PoolKey::None;
    float damageChance = 0;
    /// Seconds between shots.
    float fireDelay = 0;
    int damage = 0;
    float projectileSpeed = 0;
    /// The radius of the blast.
    float damageRange = 0;
    float shootRange = 0;
    /// The bounds of the amount that each weapon takes off its `shootRange`.
    float randRangOffsetMin = 0;
    float randRangOffsetMax = 0;
    bool useArc = false;
};

/// A request to fire one shot.
struct ProjectileSpawnArgsVo {
    /// The same shot at another entity.
    ProjectileSpawnArgsVo WithTarget(Handle<BaseEntityMono> otherTarget) const;

    PoolKey bulletPoolKey = PoolKey::None;
    float speed = 0;
    TransformVo muzzleStart;
    Handle<BaseEntityMono> target;
    Vec3 targetAsVector = kZero;
    float damageChance = 0;
    int damage = 0;
    /// The radius of the blast.
    float range = 0;
    int firedTeam = 0;
    WeaponType weaponType = WeaponType::NONE;
    bool useArc = false;
    bool randomizedMovement = false;
};

/// A group of enemies that stand together.
struct UnitClusterVo {
    /// A unit and the record that it had when it was grouped: a pooled object may show another unit later.
    struct Member {
        Handle<BaseUnitMono> unit;
        std::shared_ptr<UnitVo> unitVo;
    };

    bool isValid() const { return !soliders.empty(); }
    bool doesHaveAnyAliveSoldiers() const;

    int clusterId = 0;
    Vec3 clusterCenter = kZero;
    std::vector<Member> soliders;
};

}  // namespace fb
