/*
 * Replaces what a saved building copied from the configuration, then limits its progress to what
 * the new tables cover. The order matters: the top level is worked out from the tables and prices
 * just put in, and the waits are cut last.
 */
#include "game/core/models/saved_balance.h"

#include <algorithm>

#include "game/core/config/campaign_config.h"
#include "game/core/config/load_config.h"
#include "game/core/config/top_rank.h"
#include "game/core/models/config_models.h"

namespace fb {
namespace {

/// The buildings whose level is the player's rank.
constexpr BuildingType kLevelIsTheRank[] = {BuildingType::RANK_AREA, BuildingType::SOLIDER_STACK};

/// The last index of a per-level table that has entries.
std::optional<int> LastIndexOf(const auto& table) {
    if (table.empty()) return std::nullopt;
    return static_cast<int>(table.size()) - 1;
}

}  // namespace

// Null leaves the building's own prices. The maximum is a count: five prices give 5, while the
// last index that `TopLevelOf` takes from them is 4.
void ApplyLevelPrices(HqBuildingVo& building, const std::vector<Price>* prices) {
    if (!prices) return;
    building.buildingStatsVo->buildingMaxLevel = static_cast<int>(prices->size());
    building.buildingStatsVo->levelPrices = *prices;
}

std::optional<int> TopLevelOf(const HqBuildingVo& building, const UnlockConfig& rule) {
    // The shortest table decides, and an empty price or rule table sets no limit: 5 prices, 4
    // unlock ranks and 6 own levels give 4, 3 and 5, so the top is 3.
    const std::optional<int> ownTables = building.LevelsOfOwnTables();
    std::optional<int> top;
    for (const std::optional<int> last :
         {LastIndexOf(building.buildingStatsVo->levelPrices), LastIndexOf(rule.buildingLevelsUnlockRank),
          LastIndexOf(rule.buildingLevelsEnabledLevel), ownTables ? std::optional(*ownTables - 1) : std::nullopt})
        if (last) top = std::min(top.value_or(*last), *last);
    if (std::ranges::find(kLevelIsTheRank, building.buildingType) != std::end(kLevelIsTheRank))
        top = std::min(top.value_or(TopRank()), TopRank());
    return top;
}

void Rebalance(HqBuildingVo& saved) {
    const auto original =
        std::dynamic_pointer_cast<const HqBuildingVo>(TemplateFor(*LoadConfig<CD_EntityData>(), saved.poolKey));
    // The cast also lets derived kinds through, so the exact types are compared before any table
    // is taken over.
    if (!original || typeid(*original) != typeid(saved)) return;

    saved.TakeConfigurationFrom(*original);
    ApplyLevelPrices(saved, PricesFor(*LoadConfig<CD_HqBuildingPrices>(), saved.buildingType));
    int& level = saved.buildingStatsVo->buildingLevel;
    // A saved level 7 under a top of 3 becomes 3; a top of -1, from own tables without levels,
    // gives 0.
    if (const std::optional<int> top = TopLevelOf(saved, RuleFor(*LoadConfig<CD_HqUnlockConfig>(), saved.name)))
        level = std::min(level, std::max(*top, 0));
    saved.CapWaits();
}

}  // namespace fb
