#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "framework/kernel/injection.h"
#include "game/core/models/save_load.h"
#include "game/core/records/unit_vo.h"

namespace fb {

/// The units that wait on one stack building, in the order in which they joined.
struct UnitStack {
    /// The building's id.
    std::string stackId;
    std::vector<std::shared_ptr<UnitVo>> units;
};

/// Which unit waits on which stack. `Load` does nothing: `LoadUnits` restores the stacks once the units exist.
class IUnitStackModel : public ISaveLoad {
public:
    virtual void AddUnitStack(std::shared_ptr<UnitVo> unit, std::string_view stackId) = 0;
    /// Forgets every stack and leaves the store alone.
    virtual void RemoveAllUnits() = 0;
    /// Null for a stack that nobody has joined. Valid until the stacks are emptied.
    virtual const std::vector<std::shared_ptr<UnitVo>>* GetAllUnitsIn(std::string_view stackId) const = 0;
    /// In the order in which the stacks got their first unit.
    virtual const std::deque<UnitStack>& GetAllUnits() const = 0;
    virtual void LoadUnits(const std::vector<std::shared_ptr<UnitVo>>& allUnits) = 0;
    /// Empty, and -1, for a unit that is in no stack.
    virtual std::string FindUnitStack(const UnitVo& unit) const = 0;
    virtual int FindUnitPositionInStack(const UnitVo& unit) const = 0;
};

/// Saves ids only; the records belong to the unit model.
class UnitStackModel : public IUnitStackModel, public Injectable {
public:
    /// One unit's place, as it is saved.
    struct UnitStackMap {
        void ListFields(Fields& fields);

        std::string unitId;
        std::string stackId;
    };

    void AddUnitStack(std::shared_ptr<UnitVo> unit, std::string_view stackId) override;
    void RemoveAllUnits() override { _stacks.clear(); }
    const std::vector<std::shared_ptr<UnitVo>>* GetAllUnitsIn(std::string_view stackId) const override;
    const std::deque<UnitStack>& GetAllUnits() const override { return _stacks; }
    void LoadUnits(const std::vector<std::shared_ptr<UnitVo>>& allUnits) override;
    std::string FindUnitStack(const UnitVo& unit) const override;
    int FindUnitPositionInStack(const UnitVo& unit) const override;

    bool HasSavedProgress() const override;
    void Save() override;
    void Load() override {}
    void Clear() override;

private:
    std::deque<UnitStack> _stacks;
};

}  // namespace fb
