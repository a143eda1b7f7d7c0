/*
 * Keeps the plane's levels in the preferences and sells them one at a time. Nothing is cached:
 * levels, price and purse are read again on each call, so the order of reading and writing matters
 * within a purchase.
 */
#include "services/shop/plane_upgrade_manager.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "engine/storage/preferences.h"
#include "game/core/models/player_model.h"
#include "services/hooks/debug_options.h"

namespace fb {

namespace {

constexpr std::array kPrices{20, 30, 40, 50, 50};

std::string_view KeyOf(PlaneUpgradeManager::PlaneUpgradeType type) {
    return type == PlaneUpgradeManager::PlaneUpgradeType::Life ? "PlaneUpgradeManager_lifeLevel"
                                                               : "PlaneUpgradeManager_damageLevel";
}

}  // namespace

// The preferences may have been edited by hand: a level is never read beyond those that can be bought.
int PlaneUpgradeManager::Level(PlaneUpgradeType type) {
    return std::clamp(Preferences::GetInt(KeyOf(type)), 0, maxLevel);
}

// Only the upper end is cut here. A negative level is stored as it is, and `Level` reads it as 0.
void PlaneUpgradeManager::SetLevel(PlaneUpgradeType type, int level) {
    Preferences::SetInt(KeyOf(type), std::min(level, maxLevel));
}

int PlaneUpgradeManager::GetCost() {
    const int level = damageLevel();
    // Level 0 costs 20 and level 4 costs 50. Level 5 lies past the table and falls back on the
    // last price.
    return level >= 0 && level < std::ssize(kPrices) ? kPrices[level] : kPrices.back();
}

bool PlaneUpgradeManager::UpgradeCostEnough() {
    return DebugOptions::playerModel->PlayerCurrency()->GetCurrency(CurrencyType::DOG_TAG_YELLOW) >= GetCost();
}

bool PlaneUpgradeManager::Upgrade(PlaneUpgradeType type) {
    if (IsAtTop(type) || !UpgradeCostEnough()) return false;
    // The price is spent before the level is stored, because `GetCost` follows the damage level:
    // from level 0 to 1 it rises from 20 to 30.
    DebugOptions::playerModel->PlayerCurrency()->SpendCurrency(CurrencyType::DOG_TAG_YELLOW, GetCost(),
                                                               CurrencySource::CHEAT);
    SetLevel(type, Level(type) + 1);
    return true;
}

}  // namespace fb
