/*
 * Checks PlanRoute against a row of five box colliders, once with its default clearance and once
 * with a wide one. The fixture builds the row and runs frames before the test plans, and Crossings
 * turns a route into the x values where it passes the row.
 */
#include "tools/playtest/bot/route.h"

#include "tests/support/engine_test.h"

namespace fb {
namespace {

class Route : public EngineTest {
protected:
    static constexpr float kRowZ = 10;

    /// A row of sandbags whose gaps let a soldier on foot through and nothing wider.
    Route() {
        for (int column = -2; column <= 2; ++column) {
            SceneObject* bags =
                Spawn(R"({"components": {"BoxCollider": {"size": [3, 1.2, 1], "center": [0, 0.6, 0]}}})");
            bags->SetPosition({column * 4.5f, 0, kRowZ});
        }
        RunFrames();
    }

    /// Where the way crosses the row, from `from` through each corner.
    static std::vector<float> Crossings(Vec3 from, const std::vector<Vec3>& corners) {
        std::vector<float> crossings;
        for (const Vec3& corner : corners) {
            // The product is negative only when the two ends lie on opposite sides of the row.
            if ((from.z - kRowZ) * (corner.z - kRowZ) < 0)
                crossings.push_back(Lerp(from, corner, (kRowZ - from.z) / (corner.z - from.z)).x);
            from = corner;
        }
        return crossings;
    }
};

TEST_F(Route, ASoldierTakesAGapInARowAndARiderGoesRoundItsEnd) {
    constexpr float kRowEnd = 2 * 4.5f + 1.5f;
    constexpr float kMechClearance = 1.3f;
    // Bag centres stand 4.5 apart and each bag is 3 wide, so the gap from 1.5 to 3 has its middle
    // at 2.25.
    const Vec3 beyond{2.25f, 0, kRowZ + 1.3f};
    const Vec3 home{2.25f, 0, kRowZ - 12};

    EXPECT_EQ(PlanRoute(beyond, home, {}), std::vector<Vec3>{home});

    const std::vector<Vec3> ridden = PlanRoute(beyond, home, {}, kMechClearance);
    ASSERT_EQ(ridden.back(), home);
    const std::vector<float> crossings = Crossings(beyond, ridden);
    ASSERT_EQ(crossings.size(), 1u);
    EXPECT_GT(std::abs(crossings.front()), kRowEnd) << "round the row's end";
}

}  // namespace
}  // namespace fb
