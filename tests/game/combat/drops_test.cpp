#include "game/combat/drops/air_support.h"
#include "game/entities/props/drop_box_building_mono.h"
#include "services/hooks/ads_manager.h"
#include "services/sdk/sdk_settings.h"
#include "tests/game/combat/special_weapons_test.h"

namespace fb {
namespace {

constexpr CurrencyType kGrey = CurrencyType::DOG_TAG_GREY;

class Drops : public SpecialWeaponsTest {
protected:
    DropBoxBuildingMono* Crate() const { return Prop<DropBoxBuildingMono>(); }
    bool IsOpen() const { return Crate()->GetDropBoxBuildingVo()->hasOpened; }

    /// A placement under the player's feet.
    void ReachPlacement(int tags) {
        game->Progress().dropPlacements.push_back({.point = game->PlayerPosition(), .radius = 1, .greyTagCount = tags});
        game->RunFrame();
    }
    bool EmptyCrate() {
        return game->WalkTo(Crate()->Object()->Position()) && game->RunUntil([&] { return !Crate(); }, 5);
    }
};

TEST_F(Drops, ACrateFallsOpensSurvivesARestartAndGoesOnceEmptied) {
    StartLevel(1);
    Teleport(InBase(0, 26));
    Film("crate_fall", 3.9f, 6);
    ASSERT_NE(Crate(), nullptr);
    EXPECT_FALSE(IsOpen());
    const Vec3 load = Crate()->Object()->Find("Load")->Position();
    EXPECT_LT(Distance(load, Crate()->Object()->Position()), 0.4f) << "it is down by the time it counts as landed";
    Film("crate_open", 1, 4);
    EXPECT_TRUE(IsOpen());

    const int carried = game->Carried(kGrey);
    const int left = Crate()->GetDropBoxBuildingVo()->currencyVo->GetCurrency(kGrey);
    ASSERT_GT(left, 0);
    QuitAndBoot();
    ASSERT_NE(Crate(), nullptr);
    Teleport(Crate()->Object()->Position() + kRight * 3.f);
    Film("crate_restored", 1, 1);
    EXPECT_TRUE(EmptyCrate());
    EXPECT_EQ(game->Carried(kGrey), carried + left);

    Teleport(InBase(3, -3));
    ASSERT_TRUE(game->Tap("DropBox"));
    game->Run(5);
    EXPECT_LT(Distance(Crate()->Object()->Position(), InBase(0, -5.5f)), 0.01f);
    EXPECT_EQ(Crate()->GetDropBoxBuildingVo()->currencyVo->GetCurrency(kGrey), 20);
    EXPECT_TRUE(IsOpen());
}

TEST_F(Drops, AfterTheFreeCrateEachNeedsAnAdAndWithoutOneItsPlacementIsLost) {
    BootWithSettings(R"({"channel": "huawei", "remote": {"jg": 9999}})");
    StartLevel(1);
    Teleport(InBase(0, 8));
    ReachPlacement(5);
    game->Run(5);
    ASSERT_TRUE(!Crate() || EmptyCrate());
    EXPECT_EQ(game->Carried(kGrey), 5);

    ZERodUvuvero::showADIcon = true;
    ReachPlacement(7);
    game->Run(4.2f);
    ASSERT_TRUE(game->Tap("Choice/Skip"));
    game->WalkTo(Crate()->Object()->Position(), 2);
    Shot("crate_ad");
    EXPECT_FALSE(IsOpen());
    EXPECT_EQ(game->Carried(kGrey), 5) << "a closed crate gives nothing";

    const Vec3 crate = Crate()->Object()->Position();
    ASSERT_TRUE(game->WalkTo(crate + Vec3{7, 0, -1}));
    game->WalkTo(crate, 1);
    ASSERT_TRUE(game->Tap("Choice/Finish"));
    EXPECT_TRUE(EmptyCrate());
    EXPECT_EQ(game->Carried(kGrey), 12);

    SdkSettings::Current().ads.ready = false;
    const size_t placements = game->Progress().dropPlacements.size();
    ReachPlacement(9);
    EXPECT_EQ(Crate(), nullptr);
    EXPECT_EQ(game->Progress().dropPlacements.size(), placements);
}

TEST(AirSupport, IsDueInEveryThirdBattleAndAtFirstOneEarly) {
    const auto dueBattles = [](int level) {
        std::vector<int> due;
        for (int battle = 1; battle <= 10; ++battle)
            if (IsAirSupportDue(level, battle)) due.push_back(battle);
        return due;
    };
    EXPECT_EQ(dueBattles(1), std::vector<int>{});
    EXPECT_EQ(dueBattles(2), (std::vector{2, 6, 9}));
    EXPECT_EQ(dueBattles(5), (std::vector{3, 6, 9}));
}

TEST_F(Drops, AirSupportIsOfferedIntoADueBattleAndTheHelicopterFights) {
    StartLevel(2);
    game->Run(15);
    game->Progress().combatCount = 1;
    Teleport(InBase(0, 22));
    Gameplay().StartCombat.Dispatch();
    game->Run(3.5f);
    EXPECT_EQ(GameSession::FindControl("AirSupportRequest"), nullptr);
    game->Run(2);
    Shot("air_offer");
    ASSERT_TRUE(game->Tap("AirSupportRequest"));
    game->RunFrame();
    ASSERT_EQ(Units(PoolKey::Helicopter_1_F).size(), 1u);

    int shots = 0;
    auto* helicopter = Units(PoolKey::Helicopter_1_F)[0]->gameObjectRef->Require<BaseUnitMono>();
    helicopter->SpawnProjectile.Add(&owner, [&] { ++shots; });
    Teleport(InBase(0, 32));
    Film("air_support", 8, 5);
    EXPECT_GT(shots, 0);
}

}  // namespace
}  // namespace fb
