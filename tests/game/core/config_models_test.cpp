/*
 * Checks how the config models turn data into answers, mostly on small made-up inputs. JSON is
 * either parsed straight into a record or provided as an asset under the path that a model reads,
 * and that must happen before the model is made. Other tests edit a loaded config in place, or use
 * the tables as they are. Missing entries and malformed data are covered beside the normal cases,
 * since some lookups answer null or a default while others throw.
 */
#include "game/core/models/config_models.h"

#include "engine/render/mesh_renderer.h"
#include "game/core/config/campaign_config.h"
#include "game/core/config/foot_soldier_mesh_map.h"
#include "game/core/config/load_config.h"
#include "game/core/models/game_model.h"
#include "game/core/models/resource_models.h"
#include "game/core/records/unit_vo.h"
#include "tests/game/core/model_fixture.h"

namespace fb {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

class ConfigModels : public ModelTest {
protected:
    // Static, so that the lambdas that expect a DataError can call it without capturing the test.
    template <class T>
    static T Read(std::string_view json) {
        return FromData<T>(Data::Parse(json, "test"));
    }
};

TEST_F(ConfigModels, TheLastLevelRepeatsUnlessALevelIsForced) {
    CD_LevelConfigData config{.levels = {{.levelId = "a"}, {.levelId = "b"}, {.levelId = "c"}}};
    EXPECT_EQ(config.GetLevelCycled(7).levelId, "c");
    EXPECT_EQ(config.GetLevelCycled(-2).levelId, "a");
    // An index passed in is held to the ends of the list, but a forced start wraps round: 4 over
    // three levels leaves 1, which is "b".
    config.startLevelIndex = 4;
    EXPECT_EQ(config.GetLevelCycled(0).levelId, "b");
}

TEST_F(ConfigModels, AFormationIsCentredAndMeasuredFromItsSection) {
    const auto level = Read<LevelVo>(R"({"startingGreyTags": 20, "sections": [{"start": [0, 0, 30]}, {
        "start": [0, 0, 100], "drops": [{"point": [1, 0, 5]}],
        "enemies": [{"enemy": "Tank_1_E", "at": [10, 0, 40], "columns": 2, "rows": 2, "spacing": [4, 6], "level": 2}]}]})");

    std::vector<Vec3> positions;
    for (const EnemyPlacement& enemy : level.enemyPlacements) positions.push_back(enemy.localPosition);
    // The section starts at z 100, so the formation's centre is (10, 0, 140); the first section's
    // 30 is not added. Two columns 4 apart lie 2 either side of x 10, and two rows 6 apart lie 3
    // either side of z 140. A row is filled before the next begins.
    EXPECT_THAT(positions, ElementsAre(Vec3(8, 0, 137), Vec3(12, 0, 137), Vec3(8, 0, 143), Vec3(12, 0, 143)));
    const EnemyPlacement& tank = level.enemyPlacements.back();
    EXPECT_EQ(tank.sectionIndex, 1);
    EXPECT_EQ(tank.overrideUnitLevel, 2);
    EXPECT_NEAR((tank.localRotation * kForward).z, -1, 1e-5);
    EXPECT_EQ(level.dropPlacements.at(0).point, Vec3(1, 0, 105));
    EXPECT_EQ(level.startingMoney->GetCurrency(CurrencyType::DOG_TAG_GREY), 20);
}

TEST_F(ConfigModels, PriceRowsBecomeOnePriceALevel) {
    using enum CurrencyType;
    Assets::Provide(CD_HqBuildingPrices::kPath,
                    R"({"hqBuildingPrices": {"TENT": {"grey": [10, 20], "yellow": [0, 5]}}})");
    const auto prices = Make<HqPriceConfigModel>();
    // Level 0 gets an empty price, so the first column of the table is level 1. An amount of 0
    // leaves no entry, which is why level 1 has no yellow tags.
    EXPECT_EQ(*prices->GetAllPriceFor(BuildingType::TENT),
              (std::vector<Price>{{}, {{DOG_TAG_GREY, 10}}, {{DOG_TAG_GREY, 20}, {DOG_TAG_YELLOW, 5}}}));
    EXPECT_FALSE(prices->GetAllPriceFor(BuildingType::DISPENSER));
}

TEST_F(ConfigModels, TemplatesAreCompleteAndMissingEntriesAnswerNothing) {
    const auto entities = Make<EntityDataModel>();
    const auto gate = entities->GetDataFor<UnitVo>(PoolKey::Unit_Static_Gate_1);
    EXPECT_EQ(gate->poolKey, PoolKey::Unit_Static_Gate_1);
    EXPECT_EQ(gate->unitStatsVo->healthRatio(), 1);
    EXPECT_FALSE(entities->GetDataFor(PoolKey::TestUnit));
    EXPECT_FALSE(entities->GetDataFor<UnitVo>(PoolKey::HQ_Tent_1));
    // An unknown name gives a default rule, not an error, so a caller has to notice the empty
    // fields itself.
    EXPECT_EQ(Make<HqUnlockConfigModel>()->GetRequirements("Moat").referencedBuildingPlacementName, "");

    const auto scenes = Make<DefaultSceneContextModel>();
    EXPECT_EQ(scenes->GetContextType(scenes->GetSceneName(scenes->GetInitialContext())), ContextType::LEVEL_CONTEXT);
    // The two directions fail differently: an unmapped type throws, while an unknown scene name
    // logs an error and answers NONE.
    EXPECT_THROW(scenes->GetSceneName(ContextType::NONE), std::out_of_range);
    EXPECT_EQ(scenes->GetContextType("Moon"), ContextType::NONE);
    EXPECT_THAT(TakeErrors(), ElementsAre("Scene name Moon is not mapped to any context"));
}

TEST_F(ConfigModels, BadDataSaysWhatIsWrong) {
    EXPECT_THAT([] { Read<CD_EntityData>(R"({"entityDataMap": {"Tank_1_E": {"type": "UnitVo"}}})"); },
                ThrowsMessage<DataError>(HasSubstr("Tank_1_E has no health")));
    EXPECT_THAT([] { Read<CD_EntityData>(R"({"entityDataMap": {"HQ_Tent_1": {"type": "SpawnerBuildingVo"}}})"); },
                ThrowsMessage<DataError>(HasSubstr("entitiesToSpawn needs an entry")));
    EXPECT_THAT(
        [] {
            // Placement names must be unique because unlock rules are looked up by them.
            Read<HeadquartersConfigVo>(R"({"buildingPlacements": [{"placementName": "A"}, {"placementName": "A"}]})");
        },
        ThrowsMessage<DataError>(HasSubstr("two buildings are named A")));
}

TEST_F(ConfigModels, RankNamesAreBoundedByTheBadges) {
    const auto ranks = Make<RankDataModel>();
    // A reference into the loaded config, so each resize below changes the bounds that the
    // existing model sees.
    std::vector<std::string>& badges = LoadConfig<CD_Ranks>()->rankTextures;
    badges.resize(10);
    EXPECT_EQ(ranks->GetRankName(-5), "兵营");
    EXPECT_EQ(ranks->GetRankName(40), "副军士长");

    badges.resize(38, "plain");
    // At index 36 the name comes from the badge's own text, after "rank ". The badge "plain" at
    // index 37 has no such part and gives an empty name.
    badges[36] = "rank 37 General";
    EXPECT_EQ(ranks->GetRankName(35), "世界征服者");
    EXPECT_EQ(ranks->GetRankName(36), "37 General");
    EXPECT_EQ(ranks->GetRankName(37), "");

    badges.clear();
    EXPECT_THROW(ranks->GetRankName(0), std::out_of_range);
}

TEST_F(ConfigModels, TemplatesAreFoundByTheirComponent) {
    Assets::Provide(CD_Prefabs::kPath, R"({"prefabList": ["Test/Bare", "Test/A", "Test/B"]})");
    Assets::Provide("Test/Bare", "{}");
    for (const char* path : {"Test/A", "Test/B"}) Assets::Provide(path, R"({"components": {"MeshRenderer": {}}})");

    const auto prefabs = Make<PrefabModel>();
    // The bare template comes first in the list but has no MeshRenderer, so the first match is
    // Test/A, and it is the very object that Templates::Load gives.
    EXPECT_EQ(prefabs->FindPrefabOfType<MeshRenderer>()->Object(), Templates::Load("Test/A"));
    EXPECT_EQ(prefabs->FindPrefabsOfType<MeshRenderer>().size(), 2u);
}

TEST_F(ConfigModels, SoldierMeshesGoByTeamAndLevel) {
    Assets::Provide("Models/TestSoldier", R"({"parts": {"Head": {"shapes": [{"box": 1}]}}})");
    const auto looks = Read<FootSoldierMeshMap>(
        R"({"meshMaps": [{"unitTeam": 1, "unitLevel": 2, "sourceObjectName": "TestSoldier"}]})");
    EXPECT_EQ(looks.GetMeshList(1, 2)->at(0)->Name(), "Head");
    EXPECT_FALSE(looks.GetMeshList(0, 2));
    EXPECT_FALSE(looks.GetMeshList(1, 0));
}

TEST_F(ConfigModels, StatusWritesReachTheModelSignalWhileTheGameModelLives) {
    std::vector<GameStatus> seen;
    modelSignals->OnGameStatusChanged.AddListener(&owner, [&](GameStatus status) { seen.push_back(status); });
    auto game = Make<GameModel>();
    game->Status().Block();
    game.reset();
    // This write goes to the config after the model has gone, so it must not reach the listener.
    // The exact match below also shows that making the model sends no status of its own.
    LoadConfig<RD_GameStatus>()->UnBlock();
    EXPECT_THAT(seen, ElementsAre(GameStatus::Blocked));
}

}  // namespace
}  // namespace fb
