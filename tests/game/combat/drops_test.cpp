#include "engine/physics/collider.h"
#include "engine/render/renderer.h"
#include "game/combat/drops/air_support.h"
#include "game/combat/drops/drop_boxes.h"
#include "game/core/models/player_model.h"
#include "game/entities/props/drop_box_building_mono.h"
#include "services/hooks/ads_manager.h"
#include "services/hooks/rewards.h"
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
    static bool ShowsChargeButton() { return GameSession::FindControl("ChargeButton") != nullptr; }
    /// Whether the charge button showed all through the crate's fall and for a while after it landed.
    bool KeepsChargeButtonThroughTheFall() {
        bool hasStayed = true;
        const bool hasLanded = game->RunUntil(
            [&] {
                hasStayed &= ShowsChargeButton();
                return Crate()->HasDropBoxAnimationCompleted();
            },
            5);
        EXPECT_TRUE(hasLanded);
        return hasLanded && hasStayed && !game->RunUntil([] { return !ShowsChargeButton(); }, 1.5f);
    }
    /// Where his feet stand on the charge field: up to the arrow's tip, and in front of the field where his figure, as
    /// drawn, covers it.
    Bounds ChargeField() const {
        return GameSession::AreaOf(game->Building("ChargeArea")->gameObjectRef, InteractableType::CHARGE_AREA)
            ->Require<Collider>()
            ->WorldBounds();
    }
    /// He opens the crate with a full pile, so that it keeps its tags, and walks back onto the field from the base's
    /// side. The points of the field, a short step apart, where he then stands without the charge button.
    std::vector<Vec3> WithoutTheButtonAfterOpeningTheCrate(const Bounds& field) {
        EXPECT_TRUE(game->RunUntil([&] { return Crate()->HasDropBoxAnimationCompleted(); }, 6));
        Carry(kGrey, game->Get<IPlayerModel>().PlayerCurrency()->totalCapacity - game->Carried(kGrey));
        EXPECT_TRUE(game->WalkTo(Crate()->Object()->Position(), 5, 2));
        EXPECT_TRUE(game->RunUntil([&] { return IsOpen(); }, 1));
        EXPECT_TRUE(game->WalkTo(WithY(field.Center(), 0) - field.Size().z * kForward, 10));
        std::vector<Vec3> hidden;
        constexpr float kStep = 0.7f;
        for (float x = field.min.x; x <= field.max.x; x += kStep)
            for (float z = field.min.z; z <= field.max.z; z += kStep) {
                const Vec3 point{x, 0, z};
                EXPECT_TRUE(game->WalkTo(point, 3, 0.1f));
                game->Run(0.3f);
                if (!ShowsChargeButton()) hidden.push_back(point);
            }
        EXPECT_GT(Crate()->GetDropBoxBuildingVo()->currencyVo->GetCurrency(kGrey), 0) << "it still hands out tags";
        return hidden;
    }
};

TEST_F(Drops, ACrateFallsOpensSurvivesARestartAndGoesOnceEmptied) {
    StartLevel(1);
    Teleport(InBase(0, 36));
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

// He walks onto the point of the charge field's arrow, the spot nearest the enemy that answers, and waits for his army.
// Unless a crate already comes down, he fetches one from the nearest placement and hurries back. He stands there while
// it falls and after it has landed.
TEST_F(Drops, HeWhoStandsOnTheChargeFieldKeepsItsButtonThroughACratesFall) {
    for (const int level : {1, 2, 3}) {
        SCOPED_TRACE(level);
        StartLevel(level);
        const Bounds field =
            game->Building("ChargeArea")->gameObjectRef->Find("Level0")->Require<Renderer>()->WorldBounds();
        const Vec3 tip{field.Center().x, 0, field.max.z - 0.1f};
        Teleport(InBase(0, 10));
        ASSERT_TRUE(game->RunUntil([&] { return !Units(PoolKey::Solider_Rifle_F).empty(); }, 30));
        ASSERT_TRUE(game->WalkTo(tip));
        ASSERT_TRUE(game->RunUntil(ShowsChargeButton, 2));
        if (!Crate()) {
            const auto& placements = game->Progress().dropPlacements;
            const DropPlacement nearest = *std::ranges::min_element(
                placements, {}, [&](const DropPlacement& placement) { return Distance(placement.point, tip); });
            ASSERT_TRUE(game->WalkTo(nearest.point, 5, nearest.radius / 2));
            // Onto the field from the base's side, as the first time.
            ASSERT_TRUE(game->WalkTo(tip - kForward, 5));
            ASSERT_TRUE(game->WalkTo(tip, 2, 0.05f));
            ASSERT_TRUE(game->RunUntil(ShowsChargeButton, 1));
        }
        ASSERT_NE(Crate(), nullptr);
        ASSERT_FALSE(Crate()->HasDropBoxAnimationCompleted()) << "he is back before it lands";

        const bool hasStayed = KeepsChargeButtonThroughTheFall();
        Shot(fmt::format("crate_beside_charge_{}", level));
        EXPECT_TRUE(hasStayed);
        EXPECT_LT(Distance(game->PlayerPosition(), tip), 0.5f) << "nothing pushed him off";
    }
}

// Far out from the dispenser the crate that he calls comes down by him, but not on the field that he stands on.
TEST_F(Drops, ACrateCalledOnTheChargeFieldComesDownAheadOfIt) {
    StartLevel(1);
    const Bounds field =
        game->Building("ChargeArea")->gameObjectRef->Find("Level0")->Require<Renderer>()->WorldBounds();
    const Vec3 middle = WithY(field.Center(), 0);
    Teleport(middle - 5.f * kForward);
    ASSERT_TRUE(game->RunUntil([&] { return !Units(PoolKey::Solider_Rifle_F).empty(); }, 30));
    ASSERT_TRUE(game->WalkTo(middle));
    ASSERT_TRUE(game->RunUntil(ShowsChargeButton, 2));

    ASSERT_TRUE(game->Tap("DropBox"));
    game->RunFrame();
    ASSERT_NE(Crate(), nullptr);
    const bool hasStayed = KeepsChargeButtonThroughTheFall();
    Shot("crate_called_on_charge");
    EXPECT_TRUE(hasStayed);
    EXPECT_LT(Distance(game->PlayerPosition(), middle), 0.5f) << "nothing pushed him off";

    const Vec3 crate = Crate()->Object()->Position();
    EXPECT_NEAR(crate.x, middle.x, 0.01f);
    EXPECT_GT(crate.z, field.max.z);
    EXPECT_LT(crate.z, field.max.z + 10) << "by him";
    EXPECT_EQ(Crate()->GetDropBoxBuildingVo()->currencyVo->GetCurrency(kGrey), 20);

    // Out on the open ground, away from the placement, it comes down on him.
    const Vec3 open = InBase(8, 40);
    ASSERT_TRUE(game->WalkTo(open));
    ASSERT_TRUE(game->Tap("DropBox"));
    game->Run(5);
    const auto& buildings = game->Get<IRuntimeBuildingModel>().AllBuildings();
    EXPECT_EQ(std::ranges::count_if(buildings,
                                    [&](const auto& building) {
                                        return building->gameObjectRef->template Get<DropBoxBuildingMono>() &&
                                               Distance(building->gameObjectRef->Position(), open) < 0.3f;
                                    }),
              1);
}

// The magnet makes an opened crate's tags reach ten times as far. A level's crate that comes down where its placement
// lets it come nearest to the base, one step ahead of the circle's edge, and one that he calls on the field, still
// leave the whole field its button.
TEST_F(Drops, UnderTheMagnetAnOpenedCrateLeavesTheWholeChargeFieldItsButton) {
    const auto expectNone = [](const std::vector<Vec3>& hidden) {
        EXPECT_TRUE(hidden.empty()) << hidden.size() << " points, such as (" << hidden.at(0).x << ", " << hidden.at(0).z
                                    << ")";
    };
    for (const int level : {1, 2, 3}) {
        SCOPED_TRACE(level);
        StartLevel(level);
        MagnetReward::OnMagnetExecute();
        const Bounds field = ChargeField();
        Teleport(WithY(field.Center(), 0) - 5.f * kForward);
        ASSERT_TRUE(game->RunUntil([&] { return !Units(PoolKey::Solider_Rifle_F).empty(); }, 30));
        auto& placements = game->Progress().dropPlacements;
        const DropPlacement nearest = *std::ranges::min_element(
            placements, {}, [&](const DropPlacement& placement) { return Distance(placement.point, field.Center()); });
        placements.clear();
        Gameplay().SpawnDropBoxAt.Dispatch(nearest.point - (nearest.radius - PlacementDrop::kNearest) * kForward,
                                           nearest.greyTagCount);
        ASSERT_NE(Crate(), nullptr);
        expectNone(WithoutTheButtonAfterOpeningTheCrate(field));
    }

    SCOPED_TRACE("a called crate");
    StartLevel(1);
    MagnetReward::OnMagnetExecute();
    Teleport(WithY(ChargeField().Center(), 0));
    game->Run(0.5f);
    ASSERT_TRUE(game->Tap("DropBox"));
    game->RunFrame();
    expectNone(WithoutTheButtonAfterOpeningTheCrate(ChargeField()));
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
