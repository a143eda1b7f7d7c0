/*
 * Keeps stacks of units in order of arrival and saves them as a flat list of unit and stack ids.
 * Restoring looks the ids up in the caller's list and rebuilds the stacks through `AddUnitStack`,
 * so the unit records have to be loaded first.
 */
#include "game/core/models/unit_stack_model.h"

#include "game/core/models/record_lists.h"

namespace fb {
namespace {

constexpr std::string_view kKey = "unit_stack_model";

int PositionIn(const UnitStack& stack, const UnitVo& unit) {
    const auto found = std::ranges::find(stack.units, unit.id, &UnitVo::id);
    return found == stack.units.end() ? -1 : static_cast<int>(found - stack.units.begin());
}

}  // namespace

void UnitStackModel::UnitStackMap::ListFields(Fields& fields) { fields("unitId", unitId)("stackId", stackId); }

void UnitStackModel::AddUnitStack(std::shared_ptr<UnitVo> unit, std::string_view stackId) {
    const auto stack = std::ranges::find(_stacks, stackId, &UnitStack::stackId);
    // A deque keeps references to its elements when it grows at the end, so a list given out by
    // `GetAllUnitsIn` stays valid as new stacks appear.
    if (stack == _stacks.end())
        _stacks.push_back({std::string(stackId), {Required(unit)}});
    else
        stack->units.push_back(Required(unit));
}

const Records<UnitVo>* UnitStackModel::GetAllUnitsIn(std::string_view stackId) const {
    const auto stack = std::ranges::find(_stacks, stackId, &UnitStack::stackId);
    return stack == _stacks.end() ? nullptr : &stack->units;
}

// Adds to the stacks already there, so they have to be empty beforehand or units would stand
// twice. An id without a unit, such as that of a corpse which the unit model left out, is skipped,
// and those behind it move up.
void UnitStackModel::LoadUnits(const Records<UnitVo>& allUnits) {
    for (const auto& [unitId, stackId] : SaveStore::Load(kKey, std::vector<UnitStackMap>()))
        if (auto unit = FindRecord(allUnits, &UnitVo::id, unitId)) AddUnitStack(unit, stackId);
}

std::string UnitStackModel::FindUnitStack(const UnitVo& unit) const {
    for (const UnitStack& stack : _stacks)
        if (PositionIn(stack, unit) >= 0) return stack.stackId;
    return {};
}

int UnitStackModel::FindUnitPositionInStack(const UnitVo& unit) const {
    for (const UnitStack& stack : _stacks)
        if (const int position = PositionIn(stack, unit); position >= 0) return position;
    return -1;
}

bool UnitStackModel::HasSavedProgress() const { return SaveStore::KeyExists(kKey); }

void UnitStackModel::Save() {
    std::vector<UnitStackMap> places;
    // `LoadUnits` relies on this order: stack A with u1 and u2, then B with u3, give u1-A, u2-A,
    // u3-B.
    for (const UnitStack& stack : _stacks)
        for (const auto& unit : stack.units) places.push_back({unit->id, stack.stackId});

    // With nobody waiting the key is deleted, so that no old places come back on the next load.
    if (places.empty())
        Clear();
    else
        SaveStore::Save(kKey, places);
}

void UnitStackModel::Clear() {
    _stacks.clear();
    SaveStore::DeleteKey(kKey);
}

}  // namespace fb
