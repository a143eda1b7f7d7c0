/*
 * Flies the bomber through whole flights: boarding at the airport, bombing, and the ways a flight
 * ends, which are the trip home, being shot down and being cut short. The player steers a control
 * point, the mount's own object, while the visible body chases it as a separate object. Bombs and
 * repair state live in the airport's data, which the tests set directly to reach a situation
 * quickly. ExpectFlightOver gathers what must hold once he is back on the ground, and both the
 * flight home and the parachute landing end in it.
 */
#include "engine/camera/camera.h"
#include "game/entities/buildings/airport_hq_building_mono.h"
#include "game/entities/mounts/plane_controller.h"
#include "game/entities/mounts/plane_mount.h"
#include "game/entities/vehicles/destroyed_vehicle.h"
#include "services/hooks/rewards.h"
#include "services/shop/plane_upgrade_manager.h"
#include "tests/game/combat/special_weapons_test.h"

namespace fb {
namespace {

class Plane : public SpecialWeaponsTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        StartLevel(2);
        Airport().bombCount = 3;
    }

    AirportHqBuildingMono& Runway() { return *game->Building("Airport")->gameObjectRef->Get<AirportHqBuildingMono>(); }
    AirportHqBuildingVo& Airport() { return *Runway().airportHqBuildingVo; }
    // Null while he rides nothing or another mount, so a test has to wait for the take-off before
    // it uses the result.
    PlaneMount* Bomber() const { return dynamic_cast<PlaneMount*>(Mount()); }
    // Looks among all that hangs under the parent of the player's object, and gives null once the
    // wreck is gone.
    DestroyedVehicle* Wreck() const { return game->Player()->Object()->Parent()->GetInChildren<DestroyedVehicle>(); }

    // Being mounted is not enough: the plane exists before it can be steered, so this waits for
    // allowControl as well.
    bool AwaitTakeOff() {
        return game->RunUntil([&] { return Bomber() && Bomber()->allowControl; }, 6);
    }
    bool TakeOff() { return game->Tap("Plane/Ready") && AwaitTakeOff(); }
    bool FlyTo(Vec3 point) { return game->WalkTo(point, 15, 1); }

    // Call it soon after the landing, since it expects the plane to be still under repair. It also
    // lets the game run on, up to 3 seconds for the drop box button and 1 more for the camera to
    // settle.
    void ExpectFlightOver() {
        EXPECT_EQ(Ridden(), MountType::NONE);
        EXPECT_TRUE(Units(PoolKey::Mount_Plane_1).empty());
        EXPECT_TRUE(HasControl());
        EXPECT_NEAR(game->PlayerPosition().y, 0, 0.1f);
        EXPECT_FALSE(Airport().hasPlayerGrabbedPlane);
        EXPECT_TRUE(Airport().isPlaneDestroyed);
        EXPECT_TRUE(game->RunUntil([] { return GameSession::FindControl("DropBox") != nullptr; }, 3));
        game->Run(1);
        EXPECT_NEAR(Camera::Main()->shot.lens.orthographicSize, 17, 0.5f) << "the player's own camera";
    }
};

TEST_F(Plane, HeBoardsBombsAndIsFlownHomeWhereRepairComesBeforeLoading) {
    const Vec3 stand = Runway().PlaneSpawnPos();
    Teleport(stand + Vec3{-6, 0, 0});
    game->Run(1);
    game->WalkTo(stand, 1);
    Film("plane_takeoff", 4.4f, 6);
    ASSERT_TRUE(AwaitTakeOff());
    EXPECT_EQ(Bomber()->bombCount, 3);
    EXPECT_EQ(Airport().bombCount, 0);

    Film("plane_circle", 2, 3);
    EXPECT_LT(Distance(Bomber()->planeController->planeMovementRoot->Position(), Bomber()->Object()->Position()), 12);
    EXPECT_EQ(Bomber()->bombCount, 3) << "nobody is below";

    const size_t enemies = Units(PoolKey::Solider_Rifle_E).size();
    const Vec3 target = Units(PoolKey::Solider_Rifle_E).at(0)->gameObjectRef->Position();
    game->Steer(target - game->PlayerPosition());
    ASSERT_TRUE(game->RunUntil([&] { return Bomber()->bombCount < 3; }, 8));
    game->Halt();
    Film("plane_bombs", 1.8f, 6);
    EXPECT_LT(Units(PoolKey::Solider_Rifle_E).size(), enemies);

    // An empty plane is what sends him home. He still has control 2.5 seconds later and has lost
    // it by the end of the next film. The stick stays pushed to the right until he has landed, to
    // show that it no longer steers him.
    Bomber()->bombCount = 0;
    game->Steer(kRight);
    game->Run(2.5f);
    EXPECT_TRUE(HasControl());
    Mount()->TakeDamage(9999);
    EXPECT_FALSE(Mount()->IsDead());
    EXPECT_LT(game->PlayerPosition().x, 29) << "the fence holds for the plane too";
    Film("plane_home", 5, 6);
    EXPECT_FALSE(HasControl());
    ASSERT_TRUE(game->RunUntil([&] { return !Mount(); }, 6));
    game->Halt();
    EXPECT_LT(Distance(game->PlayerPosition(), stand), 0.5f) << "the stick that he held does not count on the way home";
    ExpectFlightOver();
    Shot("plane_landed");

    // Loading must not start before the repair ends, so the count is still 0 at that moment. The
    // next wait is long enough for five bombs, yet the airport stops at three.
    ASSERT_TRUE(game->RunUntil([&] { return !Airport().isPlaneDestroyed; }, Airport().planeRepairTime));
    EXPECT_EQ(Airport().bombCount, 0);
    game->Run(Airport().bombSpawnTimePerItem * 5);
    EXPECT_EQ(Airport().bombCount, 3);
    Teleport(stand);
    EXPECT_TRUE(TakeOff()) << "also from the spot itself";
}

TEST_F(Plane, ItsBodyChasesTheControlPointNoSlowerThanTenAndNoFasterThanAHundred) {
    struct Case {
        const char* where;
        Vec3 offset;  ///< Of the body from the control point. The body faces along +z.
        float speed;
    };
    ASSERT_TRUE(TakeOff());
    game->Run(1);
    SceneObject& body = *Bomber()->planeController->planeMovementRoot;
    const Vec3 point = Bomber()->Object()->Position();
    ASSERT_NE(body.Parent(), Bomber()->Object()) << "the body has left its control point";

    // Each unit of distance to the point is worth 4 units a second, and half as much 120 degrees off course.
    const float offCourse = 120 * kRadiansPerDegree;
    // Puts the body 10 units away so that the point lies 120 degrees off its +z heading. The
    // distance alone would give 10 * 4 = 40, and the half left at that angle makes 20.
    const Vec3 aside = -10.f * Vec3(std::sin(offCourse), 0, std::cos(offCourse));
    // The first two cases would give 0 and 4 and are raised to 10, while 30 behind would give 120
    // and is held at 100. Only 5 behind, at 20, shows the plain factor of 4.
    for (const Case& flight :
         {Case{"right below", kZero, 10}, Case{"1 behind", -kForward, 10}, Case{"5 behind", -5.f * kForward, 20},
          Case{"30 behind", -30.f * kForward, 100}, Case{"10 away, 120 degrees off course", aside, 20}}) {
        SCOPED_TRACE(flight.where);
        // Each case sets both place and heading anew, because the frame before has moved the body.
        // The distance covered in one frame, divided by the step, is the speed.
        body.SetPose(point + flight.offset, kNoRotation);
        game->RunFrame();
        EXPECT_EQ(Bomber()->Object()->Position(), point) << "the control point stands still";
        EXPECT_NEAR(Distance(body.Position(), point + flight.offset) / Time::kStep, flight.speed, 0.01f);
    }
}

TEST_F(Plane, ABombAddsTheBoughtDamageAndThePowerUpMultipliesBoth) {
    struct Case {
        int damageLevel;
        bool isPoweredUp;
        int damage;
    };
    ASSERT_TRUE(TakeOff());
    std::vector<int> damages;
    const Connection bombs = Bomber()->SpawnProjectile.Connect(
        &owner, [&](const ProjectileSpawnArgsVo& bomb) { damages.push_back(bomb.damage); });
    // The target stands on the ground under the hit point and cannot die, so the plane keeps
    // finding something to bomb through all three cases.
    AddUnit(PoolKey::Solider_Rifle_E, WithY(Bomber()->hitPointIndicator->Position(), 0))->unitStatsVo->isGod = true;

    // The bomb's own damage is 120, and each level bought adds 5.
    for (const Case& bomb : {Case{0, false, 120}, Case{1, false, 125}, Case{1, true, 187}}) {
        PlaneUpgradeManager::SetLevel(PlaneUpgradeManager::PlaneUpgradeType::Damage, bomb.damageLevel);
        PowerReward::isRewarding = bomb.isPoweredUp;
        // Counted after the level and the power-up are set, so that the bomb waited for is one
        // dropped under them.
        const size_t dropped = damages.size();
        ASSERT_TRUE(game->RunUntil([&] { return damages.size() > dropped; }, 1));
        EXPECT_EQ(damages.back(), bomb.damage);
    }
}

TEST_F(Plane, ShotDownHeParachutesToTheRankAreaAndNoMechCatchesHimInTheAir) {
    ASSERT_TRUE(TakeOff());
    // With the mech unlocked, he could be put into one on the way down. The flag is cleared again
    // before ExpectFlightOver, which wants him on foot.
    game->Progress().hasUnlockedMechForThisLevel = true;
    ASSERT_TRUE(FlyTo(InBase(0, 36)));
    // Leaves an undamaged plane with a single point of health, so it burns but flies on until the
    // hit of 1 below.
    game->Player()->TakeDamage(Mount()->Stats().maxHealth - 1);
    game->Steer(kForward);
    Film("plane_burning", 0.3f, 1);
    game->Player()->TakeDamage(1);
    game->Halt();
    Film("plane_down", 2.4f, 5);
    EXPECT_EQ(Ridden(), MountType::NONE);
    EXPECT_GT(game->PlayerPosition().y, 5);
    EXPECT_NE(Wreck(), nullptr);
    const int health = game->Player()->Stats().currentHealth();
    game->Player()->TakeDamage(100000);
    EXPECT_EQ(game->Player()->Stats().currentHealth(), health) << "nothing hurts him while he glides home";
    Film("plane_glide", 4, 2);
    EXPECT_EQ(Wreck(), nullptr);

    ASSERT_TRUE(game->RunUntil([&] { return HasControl(); }, 15));
    EXPECT_LT(Distance(game->PlayerPosition(), InBase(0, 1)), 3);
    EXPECT_FALSE(game->Player()->Stats().isGod);
    game->Progress().hasUnlockedMechForThisLevel = false;
    ExpectFlightOver();
}

TEST_F(Plane, TheRewardTakesHimOutOfTheMechAndAFlightCutShortEndsLikeAnyOther) {
    Teleport(InBase(0, 10));
    game->Get<DebuggerSignals>().OnAttachMechMountClick.Dispatch();
    // A wrecked and empty plane with 50 seconds of repair to go: the reward has to mend it, load
    // it and seat him without a tap on the button.
    Airport().isPlaneDestroyed = true;
    Airport().planeRemainingTimeToRepair = 50;
    Airport().bombCount = 0;
    Gameplay().RewardedRepairRearmPlane.Dispatch();
    ASSERT_TRUE(AwaitTakeOff());
    EXPECT_EQ(Bomber()->bombCount, 3);
    EXPECT_TRUE(Units(PoolKey::Mount_Mech_1).empty());

    KillAllEnemies();
    // With no enemies left the flight home begins, and the mount's isGod is the sign of it. The
    // flight is then cut short 3.2 seconds into that trip.
    ASSERT_TRUE(game->RunUntil([&] { return Mount()->Stats().isGod; }, 1)) << "nobody is left to bomb";
    game->Run(3.2f);
    game->Get<DebuggerSignals>().OnClearAnyMountClick.Dispatch();
    const Vec3 dropped = game->PlayerPosition();
    game->Run(10);
    EXPECT_LT(Distance(game->PlayerPosition(), dropped), 1);
    EXPECT_FALSE(Airport().hasPlayerGrabbedPlane);
    // The repair clock starts from its full length when the flight is cut short, so after the 10
    // seconds run above it is 10 short of planeRepairTime.
    EXPECT_NEAR(Airport().planeRemainingTimeToRepair, Airport().planeRepairTime - 10, 0.5f);
    EXPECT_TRUE(HasControl());
}

}  // namespace
}  // namespace fb
