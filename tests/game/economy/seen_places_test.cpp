#include <functional>

#include "engine/physics/collider.h"
#include "engine/render/markings.h"
#include "engine/render/renderer.h"
#include "game/core/models/player_model.h"
#include "game/core/signals/gameplay_signals.h"
#include "game/entities/animation/flag_pole.h"
#include "game/entities/interaction/interactables.h"
#include "tests/game/economy/economy_test.h"
#include "tools/playtest/bot/survey.h"

// What is drawn is where the game answers: a player who sees himself on a pad, the charge field or under the arrow's
// tip is answered there, and one who stands clearly off a pad is not.

namespace fb {
namespace {

constexpr int kAnyPrice = 500;

class SeenPlaces : public EconomyTest {
protected:
    /// Where a player stands still after he came from afar: the enter of a trigger he was already in would not come.
    void StandAt(Vec3 feet, float seconds) {
        Teleport(Yard());
        game->Run(0.1f);
        Teleport(feet);
        game->Run(seconds);
    }
    /// The middle of the plate of a building's pad, and the pad's object.
    SceneObject* PadObject(std::string_view building) const {
        return ObjectOf(building)->GetInChildren<UpgradeSlotInteractable>()->Object();
    }
    Vec3 PlateOf(std::string_view building) const {
        return WithY(PadObject(building)->GetInChildren<Rectangle>()->Object()->Position(), 0);
    }
    Vec3 DrawnAt(std::string_view building, std::string_view child) const {
        return PadObject(building)->Parent()->Find(child)->Position();
    }
    bool ShowsChargeButton() const { return GameSession::FindControl("ChargeButton"); }
    FlagPole* Flag() const { return Units(PoolKey::Flag_Enemy_1).at(0)->gameObjectRef->Require<FlagPole>(); }

    /// Makes the next level of a building cost more than any case here pays.
    void MakeDear(std::string_view building, CurrencyType type) {
        game->Building(building)->buildingStatsVo->levelPrices.at(LevelOf(building) + 1) = {{type, kAnyPrice}};
    }
    /// Opens the hint arrow on an object, as the tutorial does.
    void PointAt(SceneObject* target) {
        IndicateLocationArgs arrow;
        arrow.userPlayerIfFromIsNull = true;
        arrow.to = target;
        arrow.selfDestroyAfter = -1;
        game->Get<GameplaySignals>().IndicateLocation.Dispatch(std::move(arrow));
        game->Run(0.1f);
    }
};

// Feet on the plate, at any edge or far corner, just behind it, or in front of it where his body covers the plate's
// middle, its badge or its price.
TEST_F(SeenPlaces, APadPaysHimWhoSeesHimselfOnItFromAnySide) {
    struct Spot {
        const char* where;
        Vec3 offset;
    };
    constexpr float kEdge = 1.15f;
    constexpr float kCorner = 1.08f;
    const Spot onThePlate[] = {
        {"middle", kZero},
        {"near edge", -kEdge * kForward},
        {"far edge", kEdge * kForward},
        {"left edge", -kEdge * kRight},
        {"right edge", kEdge * kRight},
        {"far left corner", Vec3{-kCorner, 0, kCorner}},
        {"far right corner", Vec3{kCorner, 0, kCorner}},
        {"near left corner", Vec3{-kCorner, 0, -kCorner}},
        {"feet just behind", 1.5f * kForward},
    };
    for (const char* building : {"Tent1", "RankArea"}) {
        const CurrencyType type = std::string_view(building) == "RankArea" ? kYellow : kGrey;
        MakeDear(building, type);
        const Vec3 plate = PlateOf(building);
        std::vector<std::pair<std::string, Vec3>> spots;
        for (const Spot& spot : onThePlate) spots.emplace_back(spot.where, plate + spot.offset);
        spots.emplace_back("body over the middle", WhereHeHides(plate, kMiddleHeight));
        spots.emplace_back("body over the badge", WhereHeHides(DrawnAt(building, "Icon"), kMiddleHeight));
        spots.emplace_back("body over the price", WhereHeHides(DrawnAt(building, "Unlocked/Price"), kMiddleHeight));
        for (const auto& [where, feet] : spots) {
            if (game->Carried(type) == 0) Carry(type, 1);
            const int held = Holds(building, type);
            StandAt(feet, 1);
            EXPECT_EQ(Holds(building, type), held + 1) << building << ", " << where;
        }
    }
}

TEST_F(SeenPlaces, APadTakesNothingFromHimWhoStandsClearlyOffIt) {
    MakeDear("Tent1", kGrey);
    Carry(kGrey, 5);
    const Vec3 plate = PlateOf("Tent1");
    // A metre beyond its sides and its far edge, and beyond where a body in front of it still covers it.
    for (const Vec3 offset : {2.2f * kRight, -2.2f * kRight, 2.4f * kForward, -2.8f * kForward}) {
        StandAt(plate + offset, 1);
        EXPECT_EQ(Holds("Tent1"), 0) << offset.x << ", " << offset.z;
    }
}

// From the base he comes to the dispenser from behind its machine, and stops where the arrow over the tray covers him.
TEST_F(SeenPlaces, TheDispenserGivesToHimWhoSeesHimselfOnItFromTheTrayToTheMachine) {
    const SceneObject* dispenser = ObjectOf("Dispenser");
    const Vec3 middle = WithY(dispenser->Position(), 0);
    const Vec3 pile = dispenser->Find("Pile")->Position();
    const std::pair<const char*, Vec3> spots[] = {
        {"middle", middle},
        {"near edge of the tray", middle - 1.15f * kForward},
        {"left edge of the tray", middle - 1.5f * kRight},
        {"right edge of the tray", middle + 1.5f * kRight},
        {"body over the pile", WhereHeHides(pile, kMiddleHeight)},
        {"feet on the machine", middle + 1.3f * kForward},
        {"feet just behind the machine", middle + 2.f * kForward},
    };
    // He takes a few tags a second, and his pile holds them all.
    game->Building("Dispenser")->currencyVo->AddCurrency(kGrey, 100, CurrencySource::CHEAT);
    for (const auto& [where, feet] : spots) {
        const int carried = game->Carried(kGrey);
        StandAt(feet, 0.5f);
        EXPECT_GT(game->Carried(kGrey), carried) << where;
    }
}

TEST_F(SeenPlaces, TheChargeButtonComesWhereverHeStandsOnTheField) {
    SetLevel("Tent1", 1);
    ASSERT_TRUE(game->RunUntil([&] { return !Stacked().empty(); }, 20));
    const SceneObject* field = ObjectOf("ChargeArea")->Find("Level0");
    const Bounds drawn = field->Require<Renderer>()->WorldBounds();
    const Vec3 banner = field->Find("Name")->Position();
    const std::pair<const char*, Vec3> spots[] = {
        {"middle", WithY(drawn.Center(), 0)},
        {"on the banner", WithY(banner, 0)},
        {"body over the banner", WhereHeHides(banner, kMiddleHeight)},
        {"near left corner", Vec3{drawn.min.x + 0.15f, 0, drawn.min.z + 0.15f}},
        {"near right corner", Vec3{drawn.max.x - 0.15f, 0, drawn.min.z + 0.15f}},
        {"far left corner", Vec3{drawn.min.x + 0.15f, 0, drawn.max.z - 0.85f}},
        {"point of the chevron", Vec3{drawn.Center().x, 0, drawn.max.z - 0.1f}},
    };
    for (const auto& [where, feet] : spots) {
        StandAt(feet, 1);
        EXPECT_TRUE(ShowsChargeButton()) << where;
    }
}

// A tag that he picks up leaves him no word that he is off it: the field he stands on counts again.
TEST_F(SeenPlaces, ATagOnTheFieldDoesNotKeepTheChargeButtonAway) {
    SetLevel("Tent1", 1);
    ASSERT_TRUE(game->RunUntil([&] { return !Stacked().empty(); }, 20));
    const Vec3 field = Area("ChargeArea", CHARGE_AREA);
    StandAt(field - kForward, 1);
    ASSERT_TRUE(ShowsChargeButton());

    LayTags(kGrey, 1, field + kForward);
    game->Run(0.5f);
    ASSERT_TRUE(game->WalkTo(field + kForward, 5, 0.1f));
    game->Run(1);
    ASSERT_EQ(game->Carried(kGrey), 1);
    EXPECT_TRUE(ShowsChargeButton()) << "after a tag picked up";

    // A grey tag falls at the feet of one with a full pile, stays where it lies, and he steps off it.
    const int fullPile = game->Get<IPlayerModel>().PlayerCurrency()->totalCapacity;
    Carry(kGrey, fullPile - game->Carried(kGrey));
    LayTags(kGrey, 1, field + kForward);
    game->Run(0.5f);
    ASSERT_TRUE(game->WalkTo(field - kForward, 5, 0.1f));
    game->Run(1);
    ASSERT_EQ(game->Carried(kGrey), fullPile);
    EXPECT_TRUE(ShowsChargeButton()) << "after he stepped off a tag";
}

// The tip bobs up from where it rests; he who stands under it anywhere is answered.
TEST_F(SeenPlaces, HeWhoStandsUnderTheArrowsTipIsAnswered) {
    struct Target {
        const char* name;
        std::function<SceneObject*()> object;
        std::function<float()> answer;
    };
    MakeDear("Tent1", kGrey);
    MakeDear("RankArea", kYellow);
    game->Building("Dispenser")->currencyVo->AddCurrency(kGrey, 50, CurrencySource::CHEAT);
    KillAllEnemies();
    game->Run(1);
    const Target targets[] = {
        {"dispenser",
         [&] { return game->Building("Dispenser")->currencyVo->baseCurrencyStackerRef.As<Component>()->Object(); },
         [&] { return float(game->Carried(kGrey)); }},
        {"tent", [&] { return PadObject("Tent1"); }, [&] { return float(Holds("Tent1")); }},
        {"rank", [&] { return PadObject("RankArea"); }, [&] { return float(Holds("RankArea", kYellow)); }},
        {"flag", [&] { return Flag()->Object(); }, [&] { return Flag()->AnimProgress(); }},
    };
    const Survey survey(*game);
    constexpr int kLooks = 4;
    constexpr float kBetweenLooks = 0.25f;
    for (const Target& target : targets) {
        PointAt(target.object());
        for (int look = 0; look < kLooks; ++look) {
            game->Run(kBetweenLooks);
            const auto arrow = survey.Arrow();
            ASSERT_TRUE(arrow) << target.name;
            EXPECT_EQ(arrow->target, target.object());
            Carry(kGrey, 1);
            Carry(kYellow, 1);
            const float before = target.answer();
            StandAt(arrow->tip, 0.3f);
            EXPECT_GT(target.answer(), before) << target.name << ", look " << look;
            Teleport(Yard());
            EXPECT_LT(Distance(arrow->tip, WithY(target.object()->Position(), 0)), 1.2f) << target.name;
        }
    }
}

}  // namespace
}  // namespace fb
