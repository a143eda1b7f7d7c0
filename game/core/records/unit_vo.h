#pragma once

#include "game/core/enums/unit_enums.h"
#include "game/core/records/entity_vo.h"
#include "game/core/records/stats_vo.h"

namespace fb {

struct EnemyPlacement;

/// The record of anything that has health: soldiers, vehicles, mounts, obstacles and the flag.
class UnitVo : public BaseGameEntityVo {
public:
    bool isConsideredThreat() const;

    void ListFields(Fields& fields) override;

    UnitType unitType = UnitType::BASE;
    /// Never null.
    std::shared_ptr<UnitStatsVo> unitStatsVo = std::make_shared<UnitStatsVo>();
    WeaponType weaponType = WeaponType::NONE;
    /// When it dies it waits for a stretcher.
    bool markedAsInjured = false;
    bool isCombatUnit = false;
    bool canBeTargeted = false;
    bool shouldBeConsideredInCluster = false;
    bool canEngageNonThreatUnits = false;
    /// It stands in the player's aura.
    bool isLeaderEffect = false;
};

namespace UnitVoExt {

/// Takes the placement's pose, and its weapon and level where it gives them.
void ApplyPlacementData(UnitVo& unitVo, const EnemyPlacement& enemyPlacement);

}  // namespace UnitVoExt

}  // namespace fb
