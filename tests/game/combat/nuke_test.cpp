/*
 * Plays the nuke through in a running level, from the step onto the silo's button to the explosion
 * and the return of control, and checks the choice of target apart with made-up clusters. The
 * fixture counts the fired and exploded signals, and the tests wait on these counts. The waits add
 * up along one flight, so a change to one shifts the later checks.
 */
#include "game/combat/nuke/nuke.h"

#include "engine/camera/camera.h"
#include "game/entities/buildings/nuke_hq_building_mono.h"
#include "tests/game/combat/special_weapons_test.h"

namespace fb {
namespace {

class Nuke : public SpecialWeaponsTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        StartLevel(1);
        Gameplay().OnNukeFired.AddListener(&owner, [this] { ++launches; });
        Gameplay().OnNukeExploded.AddListener(&owner, [this] { ++explosions; });
    }

    NukeHqBuildingMono& Silo() { return *game->Building("NukeSilo")->gameObjectRef->Require<NukeHqBuildingMono>(); }
    static float DistanceFromView(Vec3 point) { return Distance(Camera::Main()->GroundFocus(), point); }

    int launches = 0;
    int explosions = 0;
};

TEST(NukeTarget, IsTheLargestOfTheThreeNearestClustersAndTheNearerOfEquals) {
    const auto cluster = [](float z, size_t size) {
        return UnitClusterVo{.clusterCenter = {0, 0, z}, .soliders = std::vector<UnitClusterVo::Member>(size)};
    };
    // Seen from the origin the three nearest stand at 40, 60 and 70, so the 20 men at 90 do not
    // count. The clusters at 60 and 70 tie with 9 men each, and the nearer wins.
    EXPECT_EQ(ChooseNukeTarget({cluster(90, 20), cluster(70, 9), cluster(40, 5), cluster(60, 9)}, kZero).z, 60);
    EXPECT_EQ(ChooseNukeTarget({cluster(90, 1)}, kZero).z, 90);
}

TEST_F(Nuke, WalkingOntoTheButtonWipesOutAClusterAndControlComesBack) {
    const Vec3 button = WithY(Silo().BigRedButton()->Position(), 0);
    Teleport(button + Vec3{8, 0, -2});
    // About 3.6 units from the button is near enough to lift the lid but not to launch.
    ASSERT_TRUE(game->WalkTo(button + Vec3{3.5f, 0, -1}));
    game->Run(1.5f);
    Shot("nuke_lid");
    EXPECT_GT(Angle(Silo().lidRoot->LocalRotation(), kNoRotation), 80);
    EXPECT_EQ(launches, 0);

    const size_t enemies = Units(PoolKey::Solider_Rifle_E).size();
    game->Steer(button - game->PlayerPosition());
    ASSERT_TRUE(game->RunUntil([&] { return launches == 1; }, 2));
    game->Halt();
    Film("nuke_flight", 3.9f, 6);
    EXPECT_FALSE(HasControl());
    EXPECT_EQ(Units(PoolKey::Solider_Rifle_E).size(), enemies);
    EXPECT_LT(DistanceFromView(InBase(-3, 49)), 10) << "the camera goes with the missile";

    ASSERT_TRUE(game->RunUntil([&] { return explosions == 1; }, 0.2f));
    EXPECT_LE(Units(PoolKey::Solider_Rifle_E).size(), enemies - 8);
    Film("nuke_blast", 0.6f, 6);
    Film("nuke_cloud", 5.6f, 8);
    EXPECT_FALSE(HasControl());

    game->Run(1.5f);
    EXPECT_TRUE(HasControl());
    EXPECT_LT(DistanceFromView(game->PlayerPosition()), 5);
    EXPECT_EQ(launches, 1) << "he still stands on the button, but the silo is recharging";
    // The steps since the launch add up to 11.6 seconds, plus at most 0.2 of waiting for the
    // explosion, hence the 11.7.
    EXPECT_NEAR(Silo().nukeBuildingVo->remainingTimeToNextFire, 150 + 10 - 11.7f, 1);
}

TEST_F(Nuke, TheFlagSurvivesADirectHitAndALaunchAtNobodyStillEnds) {
    const auto flag = Units(PoolKey::Flag_Enemy_1).at(0);
    // Gathers the riflemen 4 units from the flag, so that the blast meant for them reaches it too.
    for (const auto& enemy : Units(PoolKey::Solider_Rifle_E))
        enemy->gameObjectRef->SetPosition(flag->gameObjectRef->Position() + Vec3{0, 0, -4});
    ASSERT_TRUE(game->Tap("Nuke/Ready"));
    game->Run(12);
    EXPECT_TRUE(Units(PoolKey::Solider_Rifle_E).empty());
    EXPECT_FALSE(flag->unitStatsVo->isDead());

    // No rifleman is left to aim at, yet this launch must also explode and give control back.
    Gameplay().RewardedRearmNuke.Dispatch();
    EXPECT_FALSE(HasControl());
    game->Run(11);
    EXPECT_EQ(explosions, 2);
    EXPECT_TRUE(HasControl());
}

}  // namespace
}  // namespace fb
