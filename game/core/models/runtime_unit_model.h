#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "framework/kernel/injection.h"
#include "game/core/models/save_load.h"
#include "game/core/records/unit_vo.h"

namespace fb {

struct ModelSignals;

/// Every unit of the level. Adding, removing and loading are announced through `ModelSignals`; `Clear` is not.
class IRuntimeUnitModel : public ISaveLoad {
public:
    /// Null while there is none.
    virtual std::shared_ptr<UnitVo> GetPlayer() const = 0;
    virtual void AddUnit(std::shared_ptr<UnitVo> unit) = 0;
    virtual void RemoveUnit(std::shared_ptr<UnitVo> unit) = 0;
    /// Null when there is none.
    virtual std::shared_ptr<UnitVo> FindUnitById(std::string_view id) const = 0;
    /// Copy the list before a loop that may add or remove units.
    virtual const std::vector<std::shared_ptr<UnitVo>>& AllUnits() const = 0;
};

/// Loading leaves out the dead, except for the player and those who wait for a stretcher.
class RuntimeUnitModel : public IRuntimeUnitModel, public Injectable {
public:
    std::shared_ptr<UnitVo> GetPlayer() const override;
    void AddUnit(std::shared_ptr<UnitVo> unit) override;
    void RemoveUnit(std::shared_ptr<UnitVo> unit) override;
    std::shared_ptr<UnitVo> FindUnitById(std::string_view id) const override;
    const std::vector<std::shared_ptr<UnitVo>>& AllUnits() const override { return _units; }

    bool HasSavedProgress() const override;
    void Save() override;
    void Load() override;
    void Clear() override;

private:
    Inject<ModelSignals> modelSignals{this};
    std::vector<std::shared_ptr<UnitVo>> _units;
    mutable std::shared_ptr<UnitVo> _cachedPlayer;
};

}  // namespace fb
