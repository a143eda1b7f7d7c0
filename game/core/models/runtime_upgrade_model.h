#pragma once

#include <memory>

#include "framework/kernel/injection.h"
#include "game/core/models/save_load.h"
#include "game/core/records/upgrade_vo.h"

namespace fb {

/// The table of permanent upgrades, and how far the player has got in it.
class IRuntimeUpgradeModel : public ISaveLoad {
public:
    virtual int currentUpgradeLevel() const = 0;
    /// Writes to the save store at once.
    virtual void SetCurrentUpgradeLevel(int level) = 0;
    virtual int upgradeCount() const = 0;
    /// Throws for an index outside the table.
    virtual const UpgradeConfigData& GetUpgradeData(int index) const = 0;
};

/// The first start takes the table from `CD_UpgradeConfig`; later ones read it from the save.
class RuntimeUpgradeModel : public IRuntimeUpgradeModel, public ReadsTheSaveWhenMade {
public:
    int currentUpgradeLevel() const override;
    void SetCurrentUpgradeLevel(int level) override;
    int upgradeCount() const override { return static_cast<int>(_upgradeVo->upgradeData.size()); }
    const UpgradeConfigData& GetUpgradeData(int index) const override { return _upgradeVo->upgradeData.at(index); }

    bool HasSavedProgress() const override;
    void Save() override;
    void Load() override;
    void Clear() override;

private:
    void ReadSave() override;

    std::shared_ptr<const UpgradeVo> _upgradeVo;
};

}  // namespace fb
