#pragma once

#include "game/core/models/runtime_unit_model.h"
#include "game/core/records/unit_vo.h"

namespace fb {

/// The record of what the player rides, or null: a mount is a unit only while it is his.
inline std::shared_ptr<UnitVo> FindRiddenMount(const IRuntimeUnitModel& units) {
    for (const std::shared_ptr<UnitVo>& unit : units.AllUnits())
        if (unit->unitType == UnitType::MOUNT) return unit;
    return nullptr;
}

}  // namespace fb
