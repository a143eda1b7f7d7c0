#pragma once

#include <memory>

#include "game/entities/units/base_unit_mono.h"

namespace fb {

/// A unit in one life. It tests as null once the unit is in the pool, and stays so when the object shows another unit.
template <class Unit>
class UnitRef {
public:
    UnitRef() = default;
    UnitRef(Unit* unit) : _unit(unit), _record(unit ? unit->GetUnitVo() : nullptr) {}
    UnitRef(Unit* unit, std::shared_ptr<UnitVo> record) : _unit(unit), _record(std::move(record)) {}

    Unit* Get() const {
        Unit* unit = _unit;
        return unit && unit->GetUnitVo() == _record && unit->Object()->IsActiveInHierarchy() ? unit : nullptr;
    }
    /// Null for a corpse too.
    Unit* Living() const { return _record && !_record->unitStatsVo->isDead() ? Get() : nullptr; }

private:
    Handle<Unit> _unit;
    std::shared_ptr<UnitVo> _record;
};

}  // namespace fb
