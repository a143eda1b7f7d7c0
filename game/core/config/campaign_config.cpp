/*
 * Reads the campaign's tuning data and completes it on the way in. Each `ListFields` names the
 * fields for the reader, and some add a check that returns a problem text, empty when all is well;
 * the check on the entity templates also changes them. Prices take a longer way: the rows for each
 * currency are read into private structs, and the codec then turns them into one price list per
 * level.
 */
#include "game/core/config/campaign_config.h"

#include "game/core/records/clamped.h"
#include "game/core/records/required_fields.h"
#include "game/core/records/unit_vo.h"

namespace fb {
namespace {

/// One building's amounts from level 1 on. A level whose amount is 0 or missing does not cost that currency.
struct PriceRows {
    void ListFields(Fields& fields) {
        // Indexing the map creates the entry, so a currency that the data leaves out stays as an
        // empty row.
        fields("grey", rows[CurrencyType::DOG_TAG_GREY])("yellow", rows[CurrencyType::DOG_TAG_YELLOW]);
        fields("ammo", rows[CurrencyType::AMMO]).Check([this] {
            for (const auto& [currencyType, amounts] : rows)
                if (std::ranges::any_of(amounts, [](int amount) { return amount < 0; })) return "a price is negative";
            return "";
        });
    }

    // Grey {5, 0} and yellow {0, 2, 3} give four entries: nothing, 5 grey, 2 yellow and 3 yellow.
    std::vector<Price> ByLevel() const {
        std::vector<Price> prices(1);
        for (const auto& [currencyType, amounts] : rows) {
            // One more than the amounts, since the first amount belongs to entry 1. The longest
            // row sets the size.
            prices.resize(std::max(prices.size(), amounts.size() + 1));
            for (size_t i = 0; i < amounts.size(); ++i)
                if (amounts[i] > 0) prices[i + 1].push_back({currencyType, amounts[i]});
        }
        return prices;
    }

    std::map<CurrencyType, std::vector<int>> rows;
};

struct PriceFile {
    void ListFields(Fields& fields) { fields("hqBuildingPrices", buildings); }

    std::map<BuildingType, PriceRows> buildings;
};

/// Fills in what a template does not spell out. Returns what is wrong with it, or nothing.
std::string CompleteTemplate(PoolKey key, BaseGameEntityVo* entity) {
    if (!entity) return PoolName(key) + " must not be null";
    entity->poolKey = key;

    const auto* unit = dynamic_cast<UnitVo*>(entity);
    if (!unit) return {};
    UnitStatsVo& stats = *unit->unitStatsVo;
    stats.ApplyHealthLevel(stats.unitLevel);
    // Must follow the level step, so that health is filled to the maximum that holds for that
    // level.
    stats.SetHealth(stats.maxHealth);
    return stats.isDead() ? PoolName(key) + " has no health" : "";
}

}  // namespace

const LevelVo& CD_LevelConfigData::GetLevelCycled(int levelIndex) const {
    // An override of 0 counts too, and picks the first level.
    return startLevelIndex >= 0 ? WrappedAt(levels, startLevelIndex) : ClampedAt(levels, levelIndex);
}

void CD_LevelConfigData::ListFields(Fields& fields) {
    fields("playerPoolKey", playerPoolKey)("startLevelIndex", startLevelIndex);
    fields("startLevelSectionIndex", startLevelSectionIndex)("startRankIndex", startRankIndex);
    ListRequired(fields, "levels", levels);
}

void CD_PlayerHqConfig::ListFields(Fields& fields) { fields("headquartersConfigVo", headquartersConfigVo); }

void CD_EntityData::ListFields(Fields& fields) {
    fields("entityDataMap", entityDataMap).Check([this]() -> std::string {
        for (const auto& [key, entity] : entityDataMap)
            if (std::string problem = CompleteTemplate(key, entity.get()); !problem.empty()) return problem;
        return {};
    });
}

void FieldCodec<CD_HqBuildingPrices>::Read(const DataCursor& at, CD_HqBuildingPrices& prices) {
    PriceFile file;
    ReadField(at, file);
    for (const auto& [buildingType, rows] : file.buildings) prices.hqBuildingPrices[buildingType] = rows.ByLevel();
}

void CD_HqUnlockConfig::ListFields(Fields& fields) { fields("unlockConfig", unlockConfig); }

void CD_UpgradeConfig::ListFields(Fields& fields) {
    fields("startUpgradeLevel", startUpgradeLevel);
    ListRequired(fields, "upgradeVo", upgradeVo);
}

}  // namespace fb
