/*
 * Tests tanks, helicopters, the minigun and the mech's guns on the unit field, mostly by the shots
 * they fire. A vehicle is placed, set on a dummy, and time runs until the expected shots have been
 * collected. Recycle checks that neither wreckage nor a half-fired volley passes into the next
 * life. The last two tests go below the units, to a vehicle's controller and to a weapon spawned
 * by itself.
 */
#include "engine/render/particle_system.h"
#include "game/entities/animation/tank_explosion.h"
#include "game/entities/movement/vehicle_controller.h"
#include "game/entities/units/helicopter_unit.h"
#include "game/entities/units/minigun_unit.h"
#include "game/entities/units/tank_unit.h"
#include "game/entities/weapons/weapons.h"
#include "services/hooks/rewards.h"
#include "tests/game/entities/unit_test_field.h"

namespace fb {
namespace {

using WarMachines = UnitTestField;

/// Steps after everything that was there before it.
class Driver : public Component {
public:
    // Must be set before the next physics step, which calls it unchecked.
    std::function<void()> drive;

private:
    void OnPhysicsStep() override { drive(); }
};

TEST_F(WarMachines, ATankTurnsRoundAndParksOnItsSpot) {
    auto* tank = Place<TankUnit>(PoolKey::Tank_1_F, kRight);
    const Vec3 spot{-5, 0, -9};
    tank->MoveTo(spot, kForward);
    RunUntil([&] { return tank->MoveToPoint() == kZero; }, 8);
    // The destination may be dropped before the final turn is done, so the tank gets a second to
    // settle.
    RunSeconds(1);
    EXPECT_LT(Distance(tank->Object()->Position(), spot), 0.15f);
    EXPECT_LT(Angle(tank->Object()->Forward(), kForward), 2);
}

TEST_F(WarMachines, ATankWithoutSpeedTurnsButNeverCreeps) {
    auto* tank = Place<TankUnit>(PoolKey::Tank_1_F, {1, 0, 5});
    tank->speed = 0;
    SetOn(tank, PlaceDummy({9, 0, 5}));
    RunSeconds(8);
    EXPECT_GE(shots.size(), 2u);
    // Compared exactly, since even the slightest creep over 8 s of turning and firing would count.
    EXPECT_EQ(tank->Object()->Position(), Vec3(1, 0, 5));
    EXPECT_LT(Angle(tank->Object()->Forward(), kRight), 2);
}

TEST_F(WarMachines, ThePowerUpHelpsATankOnlyInsideTheAura) {
    struct Case {
        bool isInAura, isPoweredUp;
        int damage;
    };
    auto* tank = Place<TankUnit>(PoolKey::Tank_1_F, kRight);
    SetOn(tank, PlaceDummy({1, 0, 9}));
    // The aura adds 9000 to the 90, and the power-up raises only that addition by half: 90 + 1.5 *
    // 9000 = 13590. Outside the aura there is nothing for it to raise.
    for (const Case& shot :
         {Case{false, false, 90}, Case{false, true, 90}, Case{true, false, 9090}, Case{true, true, 13590}}) {
        tank->GetUnitVo()->isLeaderEffect = shot.isInAura;
        PowerReward::isRewarding = shot.isPoweredUp;
        RunUntilShot();
        EXPECT_EQ(shots.back().damage, shot.damage);
    }
}

TEST_F(WarMachines, VehiclesBlowApartOnTheGroundAndComeBackWhole) {
    for (const auto& [key, position] : {std::pair(PoolKey::Tank_1_F, kRight), {PoolKey::Helicopter_1_F, {41, 12, 0}}}) {
        auto* vehicle = Place<VehicleUnit>(key, position);
        const auto& pieces = vehicle->tankExplosion->pieces;
        ASSERT_GE(pieces.size(), 4u);
        std::vector<Vec3> rests;
        for (const LoosePiece& piece : pieces) rests.push_back(piece.Object()->LocalPosition());
        SetOn(vehicle, PlaceDummy(WithY(position, 0) + 9.f * kForward));
        // The vehicle dies just after a shot and not at rest, so coming back whole includes
        // undoing any pose that fighting left.
        RunUntilShot();
        RunSeconds(0.3f);

        vehicle->TakeDamage(9999);
        RunSeconds(5);
        for (size_t i = 0; i < pieces.size(); ++i) {
            EXPECT_GT(Distance(pieces[i].Object()->LocalPosition(), rests[i]), 0.01f) << pieces[i].Object()->Name();
            // The helicopter hangs at a height of 12, so its pieces must have fallen, not just
            // come loose.
            EXPECT_LT(pieces[i].Object()->Position().y, 3) << pieces[i].Object()->Name();
        }

        Recycle(vehicle, position);
        RunSeconds(1);
        // A second has passed since the recycling, so pieces that were still loose would have
        // moved off their places again.
        for (size_t i = 0; i < pieces.size(); ++i) EXPECT_EQ(pieces[i].Object()->LocalPosition(), rests[i]);
        EXPECT_LT(Angle(vehicle->Object()->Child(0)->LocalRotation(), kNoRotation), 0.1f);
        EXPECT_TRUE(vehicle->Object()->Require<Collider>()->IsEnabled());
    }
}

TEST_F(WarMachines, EachRocketOfAVolleyExplodesNearTheTargetAtDoubleDamage) {
    auto* helicopter = Place<HelicopterUnit>(PoolKey::Helicopter_1_F, {1, 12, 0});
    const Vec3 target{1, 0, 21};
    SetOn(helicopter, PlaceDummy(target));
    RunUntilShot();
    // Long enough for the rest of the volley and shorter than the two seconds of rest, so the
    // count is exactly one volley.
    RunSeconds(1.2f);
    ASSERT_EQ(shots.size(), 8u);
    for (const ProjectileSpawnArgsVo& shot : shots) {
        EXPECT_EQ(shot.damage, 100);
        // Rockets are sent to a scattered point and not to a unit, hence the null target and the
        // wide limit of 9.
        EXPECT_EQ(shot.target, nullptr);
        EXPECT_LT(Distance(shot.targetAsVector, target), 9);
    }
}

TEST_F(WarMachines, AHelicopterRestsTwoSecondsAfterEachVolley) {
    auto* helicopter = Place<HelicopterUnit>(PoolKey::Helicopter_1_F, {1, 12, 0});
    SetOn(helicopter, PlaceDummy({1, 0, 21}));
    RunUntil([&] { return shots.size() == 8; });
    // From the last rocket of one volley to the first of the next; a rocket's flight varies with its scatter.
    EXPECT_NEAR(RunUntilShot(), 2, 0.4f);
    // Eight more rockets complete the second volley, which shows that the rest follows later ones
    // too.
    RunUntil([&] { return shots.size() == 16; });
    EXPECT_NEAR(RunUntilShot(), 2, 0.4f);
}

TEST_F(WarMachines, AHelicopterPooledInMidVolleyFiresInItsNextLife) {
    auto* helicopter = Place<HelicopterUnit>(PoolKey::Helicopter_1_F, {1, 12, 0});
    CombatUnit* enemy = PlaceDummy({1, 0, 10});
    SetOn(helicopter, enemy);
    // CanFire turns false before the first rocket is reported. The two quiet seconds after the
    // recycling show that the broken-off volley is not finished in the new life.
    RunUntil([&] { return !helicopter->CanFire(); });
    Recycle(helicopter, {1, 12, 0});
    RunSeconds(2);
    EXPECT_TRUE(shots.empty());
    SetOn(helicopter, enemy);
    RunUntilShot();
}

TEST_F(WarMachines, AMinigunSweepsAcrossALineAndHitsThreeAtATime) {
    auto* minigun = Place<MinigunUnit>(PoolKey::Minigun_E, kRight);
    minigun->AllowAutonomousCombat(true);
    RunSeconds(2);
    EXPECT_TRUE(shots.empty()) << "it has seen nobody";

    std::vector<CombatUnit*> line;
    for (int i = 0; i < 5; ++i) {
        // They stand at x = 7, 8.1, 9.2, 10.3 and 11.4, one behind the other as seen from the gun
        // at x = 1.
        line.push_back(Place<CombatUnit>(PoolKey::Solider_Rifle_F, {7 + 1.1f * i, 0, 0}));
        line.back()->aiFeatures.aiFlags |= AIFlags::CAN_MOVE_FOR_COMBAT;
    }
    minigun->AddUnitsToVicinity(line);
    RunUntilShot();
    EXPECT_EQ(shots[0].damage, 0) << "it starts beside them, with a tracer";
    RunSeconds(4);
    // Tracers carry no damage, so only shots of 10 count as hits. The third man in line is hit and
    // the fourth is not.
    const auto hitsOn = [&](CombatUnit* unit) {
        return std::ranges::count_if(shots, [=](const auto& shot) { return shot.target == unit && shot.damage == 10; });
    };
    EXPECT_GT(hitsOn(line[2]), 3);
    EXPECT_EQ(hitsOn(line[3]), 0);
}

TEST_F(WarMachines, AVehicleObeysEachCommandOnceWhetherItsDriverStepsBeforeOrAfterIt) {
    auto* controller = Place<TankUnit>(PoolKey::Tank_1_F, kRight)->vehicleController.Get();
    // Ten frames at a speed of 6 come to 1 unit, which makes a frame 1/60 s. A command obeyed
    // twice, or kept after the driver stops, would overshoot.
    const auto drive = [&] { controller->Motion(kForward, 6); };
    everyStep = drive;
    RunFrames(10);
    everyStep = nullptr;
    RunFrames(5);
    EXPECT_NEAR(controller->Object()->Position().z, 1, 0.001f);

    // everyStep runs from the Ticker, which is older than the tank, whereas this driver is newer
    // and so gives its command after the tank's step.
    auto* lateDriver = SceneObject::Create("Driver")->Add<Driver>();
    lateDriver->drive = drive;
    RunFrames(10);
    lateDriver->SetEnabled(false);
    RunFrames(5);
    EXPECT_NEAR(controller->Object()->Position().z, 2, 0.001f);
    EXPECT_EQ(controller->velocity, kZero);
}

TEST_F(WarMachines, TheMechsGunsFlashInTurnAndSkipEveryThirdShot) {
    auto* guns = Spawn(R"({
        "components": {"MechWeapon": {"muzzle1": "A", "muzzle2": "B", "muzzle1Particle": "A", "muzzle2Particle": "B"}},
        "children": {"A": {"components": {"ParticleSystem": {}}}, "B": {"components": {"ParticleSystem": {}}}}
    })")
                     ->Require<MechWeapon>();
    std::string flashes;
    for (int shot = 0; shot < 6; ++shot) {
        guns->DoFireEffect();
        flashes += guns->muzzle1Particle->IsPlaying() ? 'A' : guns->muzzle2Particle->IsPlaying() ? 'B' : '-';
        // Lets the flash die out, so the next reading cannot mistake an old one for a new one.
        RunSeconds(3);
    }
    EXPECT_EQ(flashes, "BA-BA-");
}

}  // namespace
}  // namespace fb
