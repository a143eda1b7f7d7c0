/*
 * Pins the rules for what a building costs, shows and unlocks, the convex hull of ground points,
 * the clustering of points, and helpers for distances and bounds. Small cases carry numbers worked
 * out by hand. The hull and the clustering also run on random input from fixed seeds, so that a
 * failure repeats: the hull is tested by its defining property, the clusters against a slow search
 * written here.
 */
#include <gmock/gmock.h>

#include "engine/core/random.h"
#include "engine/render/mesh_renderer.h"
#include "game/core/rules/area_shader_render_bound_setter.h"
#include "game/core/rules/building_rules.h"
#include "game/core/rules/clustering.h"
#include "game/core/rules/convex_hull.h"
#include "game/core/rules/vector_ext.h"
#include "tests/support/engine_test.h"

namespace fb {
namespace {

using enum CurrencyType;
using testing::ElementsAre;

class BuildingRules : public EngineTest {
protected:
    std::shared_ptr<HqBuildingVo> building = std::make_shared<HqBuildingVo>();
    BuildingStatsVo& stats = *building->buildingStatsVo;
};

TEST_F(BuildingRules, ProgressFollowsEveryLineOfTheNextPrice) {
    const struct {
        Price price, paid, remaining;
        float progress;
    } cases[] = {
        {{{DOG_TAG_GREY, 10}}, {}, {{DOG_TAG_GREY, 10}}, 0},
        {{{DOG_TAG_GREY, 4}}, {{DOG_TAG_GREY, 6}}, {{DOG_TAG_GREY, -2}}, 0.5f},
        {{{DOG_TAG_GREY, 10}, {DOG_TAG_YELLOW, 10}},
         {{DOG_TAG_YELLOW, 10}, {DOG_TAG_GREY, 5}},
         {{DOG_TAG_GREY, 5}, {DOG_TAG_YELLOW, 0}},
         0.75f},
    };
    for (const auto& [price, paid, remaining, progress] : cases) {
        // A building at level 0 pays the price at index 1, hence the empty entry in front.
        stats.levelPrices = {{}, price};
        building->currencyVo->currencies = paid;
        EXPECT_EQ(BuildingVoExt::NextLevelRemainingCurrency(*building), remaining);
        // The third case has 5 of its 20 tags left, so the ratio is 0.75, and the lines keep the
        // order of the price, not of the payment. Paying 6 for a price of 4 leaves -2 and a ratio
        // of 0.5.
        EXPECT_FLOAT_EQ(BuildingVoExt::NextLevelProgressRatio(*building), progress);
    }

    // There is no price at index 2, so the remaining price is absent and the ratio is 0, not 1.
    stats.buildingLevel = 1;
    EXPECT_FALSE(BuildingVoExt::NextLevelRemainingCurrency(*building));
    EXPECT_EQ(BuildingVoExt::NextLevelProgressRatio(*building), 0);
}

TEST_F(BuildingRules, ABuildingShowsAtItsRankOnceWhatItRequiresIsBuilt) {
    building->name = "Tent";
    const std::vector base{building};
    const UnlockConfig rule{.requiredBuildings = {"Tent"}, .visibleAtPlayerRank = 3};

    // A required building counts as built from level 1, so at level 0 not even the right rank is
    // enough.
    EXPECT_FALSE(BuildingVoExt::ShouldBeVisible({}, rule, base, 3));
    stats.buildingLevel = 1;
    EXPECT_FALSE(BuildingVoExt::ShouldBeVisible({}, rule, base, 2));
    EXPECT_TRUE(BuildingVoExt::ShouldBeVisible({}, rule, base, 3));
    EXPECT_THROW(BuildingVoExt::ShouldBeVisible({}, {.requiredBuildings = {"Moat"}}, base, 3), std::out_of_range);
}

TEST_F(BuildingRules, UnlockAndPadGoByTheEntryOfTheCurrentLevel) {
    const UnlockConfig rule{.buildingLevelsUnlockRank = {0, 5}, .buildingLevelsEnabledLevel = {0, 2}};
    stats.buildingLevel = 1;
    EXPECT_FALSE(BuildingVoExt::ShouldBeUnlocked(*building, rule, 4));
    EXPECT_TRUE(BuildingVoExt::ShouldBeUnlocked(*building, rule, 5));
    EXPECT_FALSE(BuildingVoExt::ShouldUpgradeSlotsBeVisible(*building, rule, 1));
    EXPECT_TRUE(BuildingVoExt::ShouldUpgradeSlotsBeVisible(*building, rule, 2));

    stats.buildingLevel = 2;
    // An empty rule sets no rank to reach, so even rank -1 passes.
    EXPECT_TRUE(BuildingVoExt::ShouldBeUnlocked(*building, {}, -1));
    // Beyond the table, as a save of another configuration may stand, the top entry holds.
    EXPECT_FALSE(BuildingVoExt::ShouldBeUnlocked(*building, rule, 4));
    EXPECT_TRUE(BuildingVoExt::ShouldBeUnlocked(*building, rule, 5));
}

TEST_F(BuildingRules, LookingUpAComponentSaysWhatIsMissingOnlyWhenAsked) {
    building->id = "b1";
    EXPECT_FALSE(BuildingVoExt::HasValidDataForGameplay<MeshRenderer>(nullptr, true));
    EXPECT_FALSE(BuildingVoExt::HasValidDataForGameplay<MeshRenderer>(building, true));
    building->gameObjectRef = SceneObject::Create("Tent");
    EXPECT_FALSE(BuildingVoExt::HasValidDataForGameplay<MeshRenderer>(building, true));
    // This lookup fails in silence; the three errors below come from the calls with true.
    EXPECT_FALSE(BuildingVoExt::TryToGetSceneObjectRefComponent<MeshRenderer>(building));
    MeshRenderer* component = building->gameObjectRef->Add<MeshRenderer>();
    EXPECT_EQ(BuildingVoExt::HasValidDataForGameplay<MeshRenderer>(building, true), component);

    EXPECT_THAT(TakeErrors(), ElementsAre("Building is null", "b1 has no game object reference",
                                          "b1 game object ref is not MeshRenderer"));
}

std::vector<Vec3> OnGround(std::vector<Vec2> points) {
    std::vector<Vec3> result;
    for (Vec2 point : points) result.push_back({point.x, 0, point.y});
    return result;
}

TEST(Hull, KeepsOnlyTheCornersAndEndsOnDegenerateInput) {
    const struct {
        std::vector<Vec2> points, hull;
    } cases[] = {
        {{{1, 1}, {0, 1}, {0.5, 0.5}, {1, 0}, {0, 0}}, {{0, 1}, {0, 0}, {1, 0}, {1, 1}, {0, 1}}},
        {{{1, 0}, {2, 0}, {0, 0}}, {{0, 0}, {2, 0}, {0, 0}}},
        {{{0, 1}, {0, 2}, {0, 0}, {1, 1}}, {{0, 0}, {1, 1}, {0, 2}, {0, 0}}},
        {{{3, 3}, {3, 3}}, {{3, 3}, {3, 3}}},
    };
    // The hull is closed, its first point repeated at the end, and runs counterclockwise with x to
    // the right and z up. Points in the middle of an edge are dropped, so a row of three keeps its
    // two ends, and a single spot gives itself twice.
    for (const auto& [points, hull] : cases) EXPECT_EQ(ConvexHull::compute(OnGround(points), true), OnGround(hull));
    EXPECT_THROW(ConvexHull::compute({}, true), std::invalid_argument);
}

TEST(Hull, EnclosesEveryPointOfACrowdedGrid) {
    RandomStream random(7);
    for (int round = 0; round < 200; ++round) {
        std::vector<Vec3> points(random.Range(1, 20));
        // Few distinct coordinates make duplicates and points in a row common, and small whole
        // numbers keep the arithmetic exact.
        for (Vec3& point : points) point = Vec3(random.Range(0, 5), 0, random.Range(0, 5));

        const std::vector<Vec3> hull = ConvexHull::compute(points, true);
        // ccw must give 1 for points on the edge too, since the edge's own two ends are among the
        // points tested.
        for (size_t i = 1; i < hull.size(); ++i)
            for (Vec3 point : points) ASSERT_EQ(ConvexHull::ccw(hull[i - 1], hull[i], point), 1) << "round " << round;
    }
}

TEST(Clustering, ChainsDensePointsAndLeavesOutNoise) {
    std::vector<ClusterExt::VectorPointData> points;
    // The height equals z, so if it counted, neighbours would be 6 * sqrt(2), about 8.5, apart and
    // no chain would form at epsilon 6.
    for (float z : {50.f, 12.f, 0.f, 6.f, 18.f})
        points.push_back(ClusterExt::ConvertToPoint({2, z, z}, std::ssize(points)));
    const auto indices = [&](int minPoints) {
        std::vector<std::vector<int>> result;
        for (const auto& cluster : ClusterExt::FindClusters(points, 6, minPoints)) {
            result.emplace_back();
            for (const auto& point : cluster) result.back().push_back(point.index);
        }
        return result;
    };

    EXPECT_THAT(indices(1), ElementsAre(ElementsAre(0), ElementsAre(1, 2, 3, 4)));
    // A point counts itself: those at 12 and 6 have three within reach and are dense, while those
    // at 0 and 18 have two and join only as their neighbours. The one at 50 stays out.
    EXPECT_THAT(indices(3), ElementsAre(ElementsAre(1, 2, 3, 4)));
    EXPECT_THAT(indices(4), ElementsAre());
    EXPECT_EQ(ClusterExt::CenterOf(ClusterExt::FindClusters(points, 6, 3).at(0)), Vec3(2, 0, 9));
}

// The clusters as the definition gives them, every pair compared, for the faster search to be checked against.
std::vector<ClusterExt::Cluster> ClustersOfEveryPair(std::span<const ClusterExt::VectorPointData> points,
                                                     double epsilon, int minPoints) {
    // Squares are compared, so an epsilon of -3 acts like 3, a distance equal to the limit is
    // near, and a NaN coordinate is near nothing.
    const auto near = [&](size_t a, size_t b) {
        const double dx = points[a].Point.X - points[b].Point.X;
        const double dy = points[a].Point.Y - points[b].Point.Y;
        return dx * dx + dy * dy <= epsilon * epsilon;
    };
    const auto isDense = [&](size_t of) {
        // The point itself is counted here and not by near, which would be false for a coordinate
        // at infinity, as infinity minus infinity is NaN.
        int neighbours = 1;
        for (size_t i = 0; i < points.size(); ++i) neighbours += i != of && near(i, of);
        return neighbours >= minPoints;
    };
    std::vector<bool> isTaken(points.size());
    std::vector<ClusterExt::Cluster> clusters;
    for (size_t seed = 0; seed < points.size(); ++seed) {
        if (isTaken[seed] || !isDense(seed)) continue;
        std::vector<size_t> members{seed};
        isTaken[seed] = true;
        // The list grows while it is walked, so it is read by index; push_back may move its
        // elements.
        for (size_t visited = 0; visited < members.size(); ++visited) {
            // A member that is not dense belongs to the cluster but does not carry it further.
            if (!isDense(members[visited])) continue;
            for (size_t other = 0; other < points.size(); ++other)
                if (!isTaken[other] && near(members[visited], other)) {
                    isTaken[other] = true;
                    members.push_back(other);
                }
        }
        // Members are found in the order of the walk; sorting gives the order by index that the
        // comparison relies on.
        std::ranges::sort(members);
        clusters.emplace_back();
        for (size_t member : members) clusters.back().push_back(points[member]);
    }
    return clusters;
}

TEST(Clustering, FindsWhatComparingEveryPairFinds) {
    constexpr double kInfinity = std::numeric_limits<double>::infinity();
    const auto indices = [](const std::vector<ClusterExt::Cluster>& clusters) {
        std::vector<std::vector<int>> result;
        for (const auto& cluster : clusters) {
            result.emplace_back();
            for (const auto& point : cluster) result.back().push_back(point.index);
        }
        return result;
    };
    RandomStream random(5);
    const auto crowd = [&](int count, float spread, float step) {
        std::vector<ClusterExt::VectorPointData> points;
        for (int i = 0; i < count; ++i) {
            // Some stand on a lattice, exactly one epsilon or one cell apart, and some on the same spot.
            const Vec3 at = i % 3 ? Vec3(random.Range(-spread, spread), 0, random.Range(-spread, spread))
                                  : Vec3(random.Range(-4, 4) * step, 0, random.Range(-4, 4) * step);
            points.push_back(ClusterExt::ConvertToPoint(at, i));
        }
        return points;
    };
    struct Case {
        int count;
        float spread;
        float step;
        double epsilon;
        int minPoints;
    };
    // The cases cover distances equal to epsilon, many points on one spot with epsilon 0, a spread
    // far wider than epsilon, and an infinite and a negative epsilon.
    for (const Case& test :
         {Case{300, 40, 6, 6, 1}, Case{300, 40, 6, 6, 3}, Case{200, 15, 2, 2, 5}, Case{100, 3, 0, 0, 2},
          Case{50, 1e6f, 6, 6, 1}, Case{40, 10, 1, kInfinity, 2}, Case{40, 10, 1, -3, 2}}) {
        std::vector<ClusterExt::VectorPointData> points = crowd(test.count, test.spread, test.step);
        points[1].Point.X = kInfinity;
        points[2].Point.Y = std::numeric_limits<double>::quiet_NaN();
        EXPECT_EQ(indices(ClusterExt::FindClusters(points, test.epsilon, test.minPoints)),
                  indices(ClustersOfEveryPair(points, test.epsilon, test.minPoints)))
            << test.count << " points, epsilon " << test.epsilon << ", at least " << test.minPoints;
    }
}

using SceneGeometry = EngineTest;

TEST_F(SceneGeometry, DistanceTestsAreStrict) {
    const Handle<Component> here = SceneObject::Create("Here")->Add<MeshRenderer>();
    // The point is exactly 5 away, by a 3-4-5 triangle, and counts as neither close nor far.
    EXPECT_FALSE(VectorExt::CloseEnough(here, Vec3(0, 3, 4), 5));
    EXPECT_FALSE(VectorExt::FarEnough(here, Vec3(0, 3, 4), 5));
    EXPECT_TRUE(VectorExt::CloseEnough(here, Vec3(0, 3, 4), 5.1f));
    EXPECT_TRUE(VectorExt::FarEnough(here->Object(), Vec3(0, 3, 4), 4.9f));
}

TEST_F(SceneGeometry, AnAreaWidensItsBounds) {
    Register<AreaShaderRenderBoundSetter>();
    SceneObject* area = Spawn(R"({"components": {
        "MeshRenderer": {}, "AreaShaderRenderBoundSetter": {"useCustomSize": true, "customSize": [10, 2, 6]}}})");
    RunFrames();
    // The bounds reach half the size from the centre: 10, 2, 6 become 5, 1, 3.
    EXPECT_EQ(area->Require<MeshRenderer>()->LocalBounds().max, Vec3(5, 1, 3));
}

}  // namespace
}  // namespace fb
