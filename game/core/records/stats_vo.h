#pragma once

#include <memory>
#include <vector>

#include "game/core/records/currency_vo.h"

namespace fb {

/// An entity's health.
class BaseStatsVo {
public:
    virtual ~BaseStatsVo() = default;

    int currentHealth() const { return _currentHealth; }
    float healthRatio() const;
    bool isDead() const { return _currentHealth <= 0; }

    /// Takes the maximum of that level, clamped into `healthLevels`, and refills. Without levels nothing changes.
    void ApplyHealthLevel(int index);
    void ApplyDamage(int amount);
    /// Not clamped.
    void SetHealth(int health) { _currentHealth = health; }
    void Heal(int amount);

    /// Copies the current numbers and none of the per-level tables. For a full copy see `CloneExt::DeepClone`.
    virtual std::shared_ptr<BaseStatsVo> Clone() const;
    virtual void ListFields(Fields& fields);

    /// The maximum health of each level.
    std::vector<int> healthLevels;
    int maxHealth = 0;
    /// Takes no damage.
    bool isGod = false;

protected:
    /// Buildings have no health, and units always some.
    void ListFields(Fields& fields, int leastMaxHealth);
    void CopyHealthTo(BaseStatsVo& copy) const;

private:
    int _currentHealth = 0;
};

/// A building's level, prices and unlock state.
class BuildingStatsVo : public BaseStatsVo {
public:
    bool canUpgrade() const { return buildingLevel < buildingMaxLevel - 1; }
    /// Null when that level has no price.
    const Price* GetCurrentLevelPrices() const;
    const Price* GetNextLevelPrices() const;

    std::shared_ptr<BaseStatsVo> Clone() const override;
    void ListFields(Fields& fields) override;

    int buildingLevel = 0;
    /// The number of price levels, so one more than the top level.
    int buildingMaxLevel = 0;
    bool shouldBeVisible = false;
    bool shouldBeUnlocked = false;
    /// Exempts the building from the unlock rules.
    bool ignoreVisibilityUpdate = false;
    /// Entry L buys level L.
    std::vector<Price> levelPrices;

private:
    const Price* PriceOfLevel(int level) const;
};

/// A unit's level and senses.
class UnitStatsVo : public BaseStatsVo {
public:
    /// Draws a new `randomOffset`.
    std::shared_ptr<BaseStatsVo> Clone() const override;
    void ListFields(Fields& fields) override;

    int unitLevel = 0;
    bool isControlledByPlayer = false;
    float detectRange = 15;
    /// Taken off `detectRange` when deciding whether a target has got away.
    float randomOffset = 0;
};

}  // namespace fb
