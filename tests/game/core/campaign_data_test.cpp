/*
 * Loads the shipped configuration tables and checks them against each other: enemies against pools
 * and detection range, tags earned against rank prices, unlock rules against price lists, sounds
 * against their enum and badges against the assets. The fixture opens the tables for each test and
 * holds the lookups that the tests share. One of these, the level at which a rank is reached,
 * relies on required ranks that do not fall, which the test of rank payments confirms.
 */
#include "game/core/config/campaign_config.h"
#include "game/core/config/load_config.h"
#include "game/core/models/config_models.h"
#include "game/core/models/resource_models.h"
#include "game/core/records/hq_building_vos.h"
#include "game/core/records/unit_vo.h"
#include "game/core/rules/clustering.h"
#include "tests/game/core/model_fixture.h"

// The shipped tables must fit one another: a misfit does not fail in play, it stalls the campaign.

namespace fb {
namespace {

constexpr double kClusterRadius = 6;

class CampaignData : public ModelTest {
protected:
    std::vector<EnemyPlacement> EnemiesOf(const LevelVo& level, int section) const {
        std::vector<EnemyPlacement> enemies = level.enemyPlacements;
        std::erase_if(enemies, [section](const EnemyPlacement& enemy) { return enemy.sectionIndex != section; });
        return enemies;
    }
    bool Fights(const EnemyPlacement& enemy) const {
        return entities->GetDataFor<UnitVo>(enemy.enemyPoolKey)->isCombatUnit;
    }
    // A key without a pool counts as 0, so a missing pool fails the comparisons below instead of
    // being passed over.
    int PoolSize(PoolKey key) const {
        const auto& pools = LoadConfig<RD_PoolHelper>()->List;
        const auto pool = std::ranges::find(pools, key, &PoolHelperVo::Key);
        return pool == pools.end() ? 0 : pool->Count;
    }
    // The count is the index of the first level that reaches the rank only while required ranks
    // never fall. With required ranks 0, 1, 1, 3, rank 2 gives 3; a rank that no level reaches
    // gives the number of levels.
    int FirstLevelWithRank(int rank) const {
        return std::ranges::count_if(levels,
                                     [rank](const LevelVo& level) { return level.requiredRankToFinishLevel < rank; });
    }

    const std::vector<LevelVo>& levels = LoadConfig<CD_LevelConfigData>()->levels;
    std::shared_ptr<EntityDataModel> entities = Make<EntityDataModel>();
    std::shared_ptr<HqPriceConfigModel> prices = Make<HqPriceConfigModel>();
    std::shared_ptr<HqUnlockConfigModel> rules = Make<HqUnlockConfigModel>();
};

TEST_F(CampaignData, EverySectionHasOneFlagFitsThePoolsAndCanBeFoughtFromItsClustersCentres) {
    size_t mostClusters = 0;
    for (const LevelVo& level : levels) {
        for (int section = 0; section < std::ssize(level.sectionStartPositions); ++section) {
            SCOPED_TRACE(fmt::format("{}, section {}", level.levelId, section));
            const std::vector<EnemyPlacement> enemies = EnemiesOf(level, section);
            std::map<PoolKey, int> counts;
            std::vector<ClusterExt::VectorPointData> points;
            for (int i = 0; i < std::ssize(enemies); ++i) {
                ++counts[enemies[i].enemyPoolKey];
                // The point carries its index in `enemies`, not in `points`: units that do not
                // fight are left out, so the two can differ.
                if (Fights(enemies[i])) points.push_back(ClusterExt::ConvertToPoint(enemies[i].localPosition, i));
            }

            EXPECT_EQ(counts[PoolKey::Flag_Enemy_1], 1);
            EXPECT_FALSE(points.empty());
            for (const auto& [key, count] : counts) EXPECT_LE(count, PoolSize(key)) << PoolName(key);

            const auto clusters = ClusterExt::FindClusters(points, kClusterRadius, 1);
            mostClusters = std::max(mostClusters, clusters.size());
            // The limit is the detection range of a default-built UnitStatsVo, not that of the
            // unit's own record.
            for (const auto& cluster : clusters)
                for (const auto& point : cluster)
                    EXPECT_LT(Distance(enemies[point.index].localPosition, ClusterExt::CenterOf(cluster)),
                              UnitStatsVo().detectRange);
        }
    }
    EXPECT_GE(mostClusters, 4u);
}

TEST_F(CampaignData, EachLevelPaysForItsFirstTentAndItsRanksAndOffersNoFurtherRank) {
    const std::vector<Price>& rankPrices = *prices->GetAllPriceFor(BuildingType::RANK_AREA);
    const std::vector<int>& offeredFrom = rules->GetRequirements("RankArea").buildingLevelsEnabledLevel;

    int rank = 0;
    for (int index = 0; index < std::ssize(levels); ++index) {
        const LevelVo& level = levels[index];
        SCOPED_TRACE(level.levelId);
        auto yellowTags =
            std::ranges::count_if(level.enemyPlacements, [this](const auto& enemy) { return Fights(enemy); });
        // Entry r of `offeredFrom` is the first level index that offers the step from rank r to r
        // + 1. With 0, 0, 2, 9, level 0 pays for ranks 1 and 2, level 1 for none and level 2 for
        // rank 3. The rank carries over between levels but the tags do not, so each level must
        // cover its own steps.
        for (; offeredFrom.at(rank) <= index; ++rank) yellowTags -= rankPrices.at(rank + 1).at(0).amount;

        EXPECT_EQ(rank, level.requiredRankToFinishLevel);
        EXPECT_GE(yellowTags, 0);
        EXPECT_TRUE(level.startingMoney->HasEnoughCurrency(prices->GetAllPriceFor(BuildingType::TENT)->at(1)));
    }
    EXPECT_GT(std::ssize(LoadConfig<CD_Ranks>()->rankTextures), rank);
}

TEST_F(CampaignData, EveryPaidBuildingWaitsForTheFirstTentAndShowsItsPadsWhenTheirRankIsInReach) {
    for (const BuildingPlacement& placement :
         LoadConfig<CD_PlayerHqConfig>()->headquartersConfigVo.buildingPlacements) {
        SCOPED_TRACE(placement.placementName);
        EXPECT_GT(PoolSize(placement.buildingPoolKey), 0);
        const BuildingType type = entities->GetDataFor<HqBuildingVo>(placement.buildingPoolKey)->buildingType;
        const std::vector<Price>* levelPrices = prices->GetAllPriceFor(type);
        if (!levelPrices) continue;

        const UnlockConfig& rule = rules->GetRequirements(placement.placementName);
        // These end the test on a mismatch, because the loop below indexes both lists by the
        // number of prices.
        ASSERT_EQ(rule.buildingLevelsUnlockRank.size(), levelPrices->size());
        ASSERT_EQ(rule.buildingLevelsEnabledLevel.size(), levelPrices->size());
        if (!placement.resetValuesOnLevelSuccess) continue;

        if (type != BuildingType::TENT) {
            EXPECT_THAT(rule.requiredBuildings, testing::Contains("Tent1"));
        }
        // Entry `level` governs the step to the next level, so the last one has no step to check:
        // three prices check entries 0 and 1. Adding 1 on the left also avoids an unsigned wrap
        // when the list is empty.
        for (size_t level = 0; level + 1 < levelPrices->size(); ++level)
            EXPECT_EQ(rule.buildingLevelsEnabledLevel[level], FirstLevelWithRank(rule.buildingLevelsUnlockRank[level]));
    }
}

TEST_F(CampaignData, EverySoundAndBadgeExists) {
    EXPECT_EQ(Make<SoundModel>()->GetSoundList().size() + 1, NamesOf(SoundType{}).Members().size());
    const auto ranks = LoadConfig<CD_Ranks>();
    for (const auto& badges : {ranks->rankTextures, ranks->rankSprites})
        for (const std::string& badge : badges) EXPECT_TRUE(Assets::Exists("Icons/" + badge)) << badge;
}

}  // namespace
}  // namespace fb
