#include <algorithm>
#include <functional>
#include <map>
#include <set>

#include <fmt/ranges.h>

#include "engine/physics/collider.h"
#include "engine/render/markings.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/renderer.h"
#include "game/core/models/player_model.h"
#include "game/core/models/runtime_hq_model.h"
#include "game/core/signals/gameplay_signals.h"
#include "game/entities/animation/flag_pole.h"
#include "game/entities/interaction/interactables.h"
#include "game/entities/units/base_unit_mono.h"
#include "tests/game/economy/economy_test.h"
#include "tools/playtest/bot/survey.h"

// What is drawn is where the game answers: a player who sees himself on a pad, the charge field or under the arrow's
// tip is answered there, and one who stands clearly off a pad is not.

namespace fb {
namespace {

constexpr int kAnyPrice = 500;

/// A convex outline on the screen, in the canvas's units.
using Outline = std::vector<Vec2>;

Outline HullOf(std::vector<Vec2> points) {
    std::ranges::sort(points, [](Vec2 a, Vec2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    const auto turn = [](Vec2 o, Vec2 a, Vec2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); };
    Outline hull(2 * points.size());
    size_t size = 0;
    for (size_t i = 0; i < points.size(); hull[size++] = points[i++])
        while (size >= 2 && turn(hull[size - 2], hull[size - 1], points[i]) <= 0) --size;
    for (size_t i = points.size() - 1, lower = size + 1; i-- > 0; hull[size++] = points[i])
        while (size >= lower && turn(hull[size - 2], hull[size - 1], points[i]) <= 0) --size;
    hull.resize(size > 1 ? size - 1 : size);
    return hull;
}

/// Whether two convex outlines share a point: no edge of either separates them.
bool Overlap(const Outline& one, const Outline& other) {
    const auto separates = [](const Outline& edges, const Outline& rest) {
        for (size_t i = 0; i < edges.size(); ++i) {
            const Vec2 edge = edges[(i + 1) % edges.size()] - edges[i];
            const Vec2 normal{edge.y, -edge.x};
            const float reach = glm::dot(normal, edges[i]);
            const bool beyond =
                std::ranges::all_of(edges, [&](Vec2 p) { return glm::dot(normal, p) <= reach + 1e-3f; });
            if (beyond && std::ranges::all_of(rest, [&](Vec2 p) { return glm::dot(normal, p) > reach; })) return true;
        }
        return false;
    };
    return !separates(one, other) && !separates(other, one);
}

Outline OnScreen(const std::vector<Vec3>& points) {
    std::vector<Vec2> onScreen;
    for (const Vec3& point : points) onScreen.push_back(Vec2(Camera::Main()->WorldToScreenPoint(point)));
    return HullOf(std::move(onScreen));
}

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

/// Where the game answers a soldier who, as the play camera draws him, covers part of a place: a pad's plate, the
/// charge field, the flag's ring or the dispenser's tray.
class DrawnPlaces : public SeenPlaces {
protected:
    static constexpr glm::ivec2 kPhone{540, 960};
    /// Between the points at which he is stood, on the ground.
    static constexpr float kStep = 0.2f;

    struct Place {
        std::string name;
        const IInteractable* area;
        std::vector<Vec3> ground;
    };

    DrawnPlaces() { options.window.size = kPhone; }
    void SetUp() override {
        SeenPlaces::SetUp();
        auto* player = game->Player()->Object()->Require<BaseUnitMono>();
        player->OnInteractableEnter.Add(&owner, [this](IInteractable* area) { _inside.insert(area); });
        player->OnInteractableExit.Add(&owner, [this](IInteractable* area) { _inside.erase(area); });
    }
    /// Stands him there anew, come from the yard: an area that he was in when it moved or was switched off sends no
    /// exit. The areas see him come and go, but none acts, so that no flag is taken and no pad changes under him.
    void StandAnew(Vec3 feet) {
        game->Player()->forceDisableInteraction = true;
        Teleport(Yard());
        game->Run(2 * Time::kStep);
        _inside.clear();
        Teleport(feet);
        game->Run(3 * Time::kStep);
    }
    /// An area switched off while he is in it sends no exit.
    bool IsInside(const IInteractable* area) const {
        return _inside.contains(area) && dynamic_cast<const Component&>(*area).IsActiveAndEnabled();
    }

    /// As a player judges where he stands: the line on the screen from his feet up to the top of his figure as drawn,
    /// his look and his weapon, without the tags on his back. To the side he stands on what his feet are over; in
    /// depth on whatever his figure covers.
    Outline DrawnSoldier() const {
        const SceneObject* player = game->Player()->Object();
        const Vec2 feet(Camera::Main()->WorldToScreenPoint(player->Position()));
        float top = feet.y;
        for (const SceneObject* root : {player->Find("Visual/Figure"), player->Find("Weapons")})
            for (const MeshRenderer* part : root->GetAllInChildren<MeshRenderer>()) {
                if (!part->Object()->IsActiveInHierarchy() || !part->mesh) continue;
                for (const Vertex& vertex : part->mesh->Visible().GetGeometry().vertices) {
                    const Vec3 point(part->Object()->WorldMatrix() * glm::vec4(vertex.position, 1));
                    top = std::max(top, Camera::Main()->WorldToScreenPoint(point).y);
                }
            }
        return {feet, Vec2(feet.x, top)};
    }

    /// The ground that a place shows: its own plate or ring, or else the field that its building draws.
    static std::vector<Vec3> GroundOf(const SceneObject* area) {
        constexpr int kArcPoints = 48;
        const auto flat = [&](const Marking& marking, Vec2 local) {
            return Vec3(marking.Object()->WorldMatrix() * glm::vec4(local.x, 0, local.y, 1));
        };
        std::vector<Vec3> ground;
        if (const auto* ring = area->Get<Disc>()) {
            for (int i = 0; i < kArcPoints; ++i) {
                const float angle = glm::two_pi<float>() * float(i) / kArcPoints;
                ground.push_back(flat(*ring, ring->radius * Vec2(std::cos(angle), std::sin(angle))));
            }
        } else if (const auto* plate = area->GetInChildren<Rectangle>()) {
            const Vec2 half = Vec2(plate->width, plate->height) * 0.5f - plate->cornerRadius;
            for (int i = 0; i < kArcPoints; ++i) {
                const float angle = glm::two_pi<float>() * float(i) / kArcPoints;
                const Vec2 corner{std::cos(angle) >= 0 ? half.x : -half.x, std::sin(angle) >= 0 ? half.y : -half.y};
                ground.push_back(flat(*plate, corner + plate->cornerRadius * Vec2(std::cos(angle), std::sin(angle))));
            }
        } else {
            for (const MeshRenderer* field : area->Parent()->GetAllInChildren<MeshRenderer>())
                for (const Vertex& vertex : field->mesh->Visible().GetGeometry().vertices)
                    ground.push_back(Vec3(field->Object()->WorldMatrix() * glm::vec4(vertex.position, 1)));
        }
        return ground;
    }

    /// The pads, the charge field, the dispenser and the flags that show now and are not shut, as the tutorial shuts
    /// some.
    std::vector<Place> ShownPlaces() const {
        std::vector<std::pair<std::string, SceneObject*>> owners;
        for (const auto& building : game->Get<IRuntimeHqModel>().AllHqBuildings())
            owners.emplace_back(building->name, building->gameObjectRef);
        for (const auto& flag : Units(PoolKey::Flag_Enemy_1)) owners.emplace_back("Flag", flag->gameObjectRef);
        std::vector<Place> places;
        for (const auto& [name, object] : owners) {
            if (!object || !object->IsActiveInHierarchy()) continue;
            for (const IInteractable* area : object->GetAllInChildren<IInteractable>()) {
                const SceneObject* trigger = dynamic_cast<const Component&>(*area).Object();
                if (kDrawnTypes.contains(area->GetInteractableType()) && trigger->Get<Collider>() &&
                    !area->DisableInteraction())
                    places.push_back(
                        {fmt::format("{} {}", name, EnumName(area->GetInteractableType())), area, GroundOf(trigger)});
            }
        }
        return places;
    }

    /// Stands him at each point of the ground from which, as drawn, he would cover part of a place, and lists, by
    /// place and by what answered, the points where not exactly one place answers, or one that he does not cover.
    std::vector<std::string> Unanswered() {
        std::map<std::string, std::pair<int, Vec3>> faults;
        const std::vector<Place> places = ShownPlaces();
        std::set<const IInteractable*> placeAreas;
        for (const Place& place : places) placeAreas.insert(place.area);
        // The base's other areas, such as the dispenser's and the heal zone's; tags lying about are no place.
        std::set<const IInteractable*> otherAreas;
        for (const auto& building : game->Get<IRuntimeHqModel>().AllHqBuildings())
            for (const IInteractable* area : building->gameObjectRef->GetAllInChildren<IInteractable>())
                if (!placeAreas.contains(area) && area->GetInteractableType() != DOG_TAG &&
                    area->GetInteractableType() != NUKE_TRIGGER_AREA)
                    otherAreas.insert(area);
        for (const Place& place : places) {
            const Bounds around = GroundAround(place);
            for (float x = around.min.x; x <= around.max.x; x += kStep)
                for (float z = around.min.z; z <= around.max.z; z += kStep) {
                    StandAnew(Vec3{x, 0, z});
                    const Outline soldier = DrawnSoldier();
                    const auto covers = [&](const Place& other) { return Overlap(soldier, OnScreen(other.ground)); };
                    if (!covers(place)) continue;
                    std::vector<std::string> answering;
                    bool answersOneHeCovers = false;
                    for (const Place& other : places)
                        if (IsInside(other.area)) {
                            answering.push_back(other.name);
                            answersOneHeCovers |= covers(other);
                        }
                    for (const IInteractable* area : otherAreas)
                        if (IsInside(area)) answering.emplace_back(EnumName(area->GetInteractableType()));
                    if (answering.size() != 1 || !answersOneHeCovers) {
                        auto& [count, example] = faults[fmt::format(
                            "{}: {}", place.name,
                            answering.empty() ? "nothing" : fmt::format("{}", fmt::join(answering, " and ")))];
                        if (count++ == 0) example = game->PlayerPosition();
                    }
                }
        }
        std::vector<std::string> lines;
        for (const auto& [fault, where] : faults)
            lines.push_back(fmt::format("{} answers at {} points, such as ({:.1f}, {:.1f})", fault, where.first,
                                        where.second.x, where.second.z));
        return lines;
    }

private:
    static inline const std::set<InteractableType> kDrawnTypes{
        UPGRADE_AREA,      CHARGE_AREA,   STORAGE_AREA_DEPOSIT,    STORAGE_AREA_WITHDRAW,
        AMMO_PRODUCE_AREA, EXCHANGE_AREA, MEDIC_TENT_GET_SOLDIERS, PURCHASE_MOUNT,
        ENEMY_FLAG,        DISPENSER};

    /// The feet from which his drawn figure could reach the place, measured from where he stands now.
    Bounds GroundAround(const Place& place) const {
        const Camera& camera = *Camera::Main();
        const Vec3 feet = game->PlayerPosition();
        const auto toGround = [&](Vec2 onScreen) {
            const CameraRay ray = camera.ScreenPointToRay(onScreen);
            return ray.origin - ray.direction * (ray.origin.y / ray.direction.y);
        };
        Bounds reach, drawn;
        for (const Vec2 point : DrawnSoldier()) reach.Include(toGround(point) - feet);
        for (const Vec3& point : place.ground) drawn.Include(point);
        // A step more on every side takes in the points on the rim.
        return {Vec3{drawn.min.x - kStep, 0, drawn.min.z - reach.max.z - kStep},
                Vec3{drawn.max.x + kStep, 0, drawn.max.z - reach.min.z + kStep}};
    }

    std::set<const IInteractable*> _inside;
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
    // A metre beyond its sides and its far edge, and a metre beyond where his figure in front of it still covers it.
    for (const Vec3 offset : {2.2f * kRight, -2.2f * kRight, 2.4f * kForward, -5.f * kForward}) {
        StandAt(plate + offset, 1);
        EXPECT_EQ(Holds("Tent1"), 0) << offset.x << ", " << offset.z;
    }
}

// The pad answers one whose figure covers it from well in front, but offers tags for an ad only to one who stands on
// it or just in front of it.
TEST_F(SeenPlaces, APadOffersTagsOnlyToHimWhoStandsOnItOrJustBeforeIt) {
    // The start, and each step off a pad, hold the offer back for 10 s.
    constexpr float kOfferWait = 11;
    SwitchToLevel(2);
    Carry(kGrey, -game->Carried(kGrey));
    const auto offers = [] { return GameSession::FindControl("CoinReward/Panel/Take") != nullptr; };
    const Vec3 plate = PlateOf("Tent1");
    for (const auto& [where, offset, isOffered] :
         {std::tuple{"well in front", -3.5f, false}, std::tuple{"just in front", -1.8f, true}}) {
        Teleport(Yard());
        game->Run(kOfferWait);
        StandAt(plate + offset * kForward, 2);
        EXPECT_EQ(offers(), isOffered) << where;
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

// Each point is stood on at once: the soldier, his look and his weapon are drawn there before he is asked. The rank's
// pad lies left of the rank area at the first rank and right of it at the second.
TEST_F(DrawnPlaces, EveryPlaceAnswersWhereverHeIsDrawnOverItAndNoTwoAtOnce) {
    const std::pair<int, int> levelsAndRanks[] = {{0, 0}, {1, 1}, {4, 12}};
    for (const auto& [level, rank] : levelsAndRanks) {
        if (level > 0) SwitchToLevel(level);
        if (rank > 0) SetRank(rank);
        for (const char* building : {"Tent1", "AmmoBuilding", "MedicTent", "StorageBox", "Exchange"})
            if (LevelOf(building) < 1) SetLevel(building, 1);
        // A dead player is answered nowhere.
        KillAllEnemies();
        game->Run(1);
        const std::vector<std::string> faults = Unanswered();
        EXPECT_TRUE(faults.empty()) << "level " << level << ", " << faults.size() << " points, such as\n"
                                    << fmt::format("{}", fmt::join(faults, "\n"));
    }
}

}  // namespace
}  // namespace fb
