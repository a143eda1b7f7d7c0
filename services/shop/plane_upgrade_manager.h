#pragma once

#include "services/hooks/panels.h"

namespace fb {

/// The plane's bought levels, which are kept in the preferences, and their price in yellow tags.
class PlaneUpgradeManager : public PlaneUpgrades {
public:
    enum class PlaneUpgradeType { Life, Damage };

    static constexpr int maxLevel = 5;

    static int Level(PlaneUpgradeType type);
    /// Stores at most `maxLevel`, and reads no more than that either.
    static void SetLevel(PlaneUpgradeType type, int level);
    static bool IsAtTop(PlaneUpgradeType type) { return Level(type) >= maxLevel; }
    /// Only the shop shows it.
    static int lifeLevel() { return Level(PlaneUpgradeType::Life); }
    static int damageLevel() { return Level(PlaneUpgradeType::Damage); }

    /// The price of either upgrade. It follows the damage level.
    static int GetCost();
    static bool UpgradeCostEnough();
    /// Buys one level. False, with nothing spent, at the top level or without the price.
    static bool Upgrade(PlaneUpgradeType type);
};

}  // namespace fb
