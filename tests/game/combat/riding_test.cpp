/*
 * Plays through how the player gets, keeps and loses what he rides: the horse, the mech from the
 * pod, and the wheeled vehicles. Most tests move him across the line between base and field,
 * because a mount is handed over on the way out and put away on the way home, and then compare the
 * kind of mount he has. The horse button tests run on the first levels, the others on level 3 with
 * its first tent built. Positions are taken from the rank area of the present section, so the same
 * walk works again after a flag is captured.
 */
#include "game/combat/mounts/riding.h"

#include <gmock/gmock.h>

#include "engine/audio/audio_source.h"
#include "game/entities/mounts/wheeled_mounts.h"
#include "game/entities/props/drop_pod_building_mono.h"
#include "services/hooks/debug_options.h"
#include "services/hooks/rewards.h"
#include "tests/game/combat/special_weapons_test.h"

namespace fb {
namespace {

class Riding : public SpecialWeaponsTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        StartLevel(3);
    }

    // Across both lines, and clear of the rank area's pad, on which a rider counts as standing.
    bool RideOut() { return game->WalkTo(InBase(5.5f, 10), 10, 1); }
    bool RideHome() { return game->WalkTo(InBase(5.5f, -5), 10, 1); }

    // Walks onto the pod's area and takes the loss of control as the sign that it is opening. The
    // film at the end also supplies the 2 s of game time in which the opening goes on, so callers
    // can expect the rider to be in the mech afterwards.
    void OpenPod() {
        const Vec3 button = GameSession::AreaOf(Pod()->Object(), InteractableType::DROP_POD_INTERACTABLE)->Position();
        ASSERT_TRUE(game->WalkTo(button));
        ASSERT_TRUE(game->RunUntil([&] { return !HasControl(); }, 1));
        Film("pod_opening", 2, 4);
    }
    DropPodBuildingMono* Pod() const { return Prop<DropPodBuildingMono>(); }

    // Seats the player directly, without crossing out of the base. The mount appears where he
    // stands, so he has to be in place before the call.
    BaseMount* Board(PoolKey key) {
        auto* mount = AddUnit(key, game->PlayerPosition())->gameObjectRef->Require<BaseMount>();
        mount->AttachDriver(game->Player());
        return mount;
    }
};

/// The first levels, played from their start, where the horse is had only through its button.
class HorseButton : public SpecialWeaponsTest {
protected:
    static bool IsOffered() { return GameSession::FindControl("Buttons/Horse"); }

    // Past the dispenser and the ring of the rank area, clear of its pad, on which a rider counts as standing.
    static constexpr float kPath = 1.2f;

    /// Back to the dispenser, and from there forward across the rank area.
    void WalkOutOfTheBase() {
        ASSERT_TRUE(game->WalkTo(InBase(kPath, -5.5f), 10));
        EXPECT_EQ(Ridden(), MountType::NONE) << "he got it walking back";
        ASSERT_TRUE(game->WalkTo(InBase(kPath, 10), 10, 1));
    }
    // Ends with the next section begun and the player in control. The section index is read before
    // anything else, because the wait compares against it. Idle status alone would not do, as it
    // says nothing about which section is idle.
    void CaptureFlag() {
        const int section = game->Progress().currentSectionIndex;
        KillAllEnemies();
        Teleport(Units(PoolKey::Flag_Enemy_1).at(0)->gameObjectRef->Position() - 1.2f * kForward);
        ASSERT_TRUE(game->RunUntil(
            [&] { return game->Progress().currentSectionIndex > section && game->Status() == GameStatus::ON_IDLE; },
            40));
        ASSERT_TRUE(game->RunUntil([&] { return HasControl(); }, 10));
    }
};

TEST_F(HorseButton, AHorseTakenInTheFieldComesAtTheNextWalkOutOfEachBaseOfTheFirstLevels) {
    for (int level = 0; level <= 2; ++level) {
        SCOPED_TRACE(fmt::format("level {}", level));
        // Level 0 is already running after SetUp, so only the later levels need a switch.
        if (level > 0) SwitchToLevel(level);
        KillAllEnemies();
        Teleport(Units(PoolKey::Flag_Enemy_1).at(0)->gameObjectRef->Position() - 10.f * kForward);
        ASSERT_TRUE(IsOffered());
        ASSERT_TRUE(game->Tap("Buttons/Horse"));
        game->Run(0.2f);
        EXPECT_FALSE(IsOffered());
        EXPECT_EQ(Ridden(), MountType::NONE) << "it comes only from the base";

        const int sections = game->Progress().sectionCount();
        // Starts at 1 because the first section has no capture before it: a level of three
        // sections gives two captures, and a horse after each.
        for (int section = 1; section < sections; ++section) {
            SCOPED_TRACE(fmt::format("section {}", section));
            CaptureFlag();
            EXPECT_EQ(Ridden(), MountType::NONE);
            WalkOutOfTheBase();
            EXPECT_EQ(Ridden(), MountType::HORSE);
            EXPECT_FALSE(IsOffered()) << "while he has it";
            ASSERT_TRUE(game->WalkTo(InBase(kPath, -5.5f), 10));
        }
    }
}

// Every base has a stable, so the button shows nowhere that the horse cannot come.
TEST_F(HorseButton, ASaveWhoseBaseHasLostItsStableGoesOnWithABaseThatHasOne) {
    // The save has to be changed before Boot, which reads it. Boot must then report the loss and
    // still end up with the building.
    EditSave([](Data& save) {
        std::erase_if(save["runtime_hq_model"].Items(),
                      [](const Data& building) { return building.Find("name")->AsText() == "MountBuilding"; });
    });
    Boot();
    EXPECT_THAT(TakeErrors(), testing::Contains(testing::HasSubstr("the base has no MOUNT_BUILDING")));
    EXPECT_TRUE(game->Building(BuildingType::MOUNT_BUILDING));
    game->Run(1);
    ASSERT_TRUE(game->Tap("Buttons/Horse"));
    WalkOutOfTheBase();
    EXPECT_EQ(Ridden(), MountType::HORSE);
}

TEST_F(Riding, TheHorseComesOnlyOnCrossingOutwardWithItsPowerUpAndComesAgainAfterDying) {
    Teleport(InBase(5.5f, -5));
    Carry(CurrencyType::DOG_TAG_GREY, 12);
    ASSERT_TRUE(RideOut());
    // He is already outside when the reward is switched on, so waiting there brings nothing. He
    // has to go home and cross outward again.
    HorseReward::isRewarding = true;
    game->Run(0.5f);
    EXPECT_EQ(Ridden(), MountType::NONE);

    ASSERT_TRUE(RideHome() && RideOut());
    ASSERT_EQ(Ridden(), MountType::HORSE);
    game->Steer({0.6f, 0, 1});
    Film("horse", 0.7f, 6);
    EXPECT_TRUE(game->Player()->CanInteract()) << "a rider counts as standing still";
    game->Halt();
    game->Run(0.6f);
    Shot("horse_standing");
    const Vec3 stop = game->PlayerPosition();
    game->Run(0.5f);
    EXPECT_LT(Distance(game->PlayerPosition(), stop), 0.01f);
    // The ride home takes the horse away, and the next ride out needs no new reward.
    ASSERT_TRUE(RideOut() && RideHome());
    EXPECT_EQ(Ridden(), MountType::NONE);

    ASSERT_TRUE(RideOut());
    bool hasStopped = false;
    KillPlayerCurrentMountCommand::OnHorseStop.Add(&owner, [&] { hasStopped = true; });
    // The blow falls on the horse: it is gone and the stop signal is sent, while the rider lives.
    game->Player()->TakeDamage(9999);
    game->Run(0.5f);
    EXPECT_EQ(Ridden(), MountType::NONE);
    EXPECT_FALSE(game->Player()->IsDead());
    EXPECT_TRUE(hasStopped);

    HorseReward::isRewarding = true;
    ASSERT_TRUE(RideHome() && RideOut());
    EXPECT_EQ(Ridden(), MountType::HORSE);
}

TEST_F(Riding, ThePodYieldsAMechThatKeepsItsDamageFightsAndIsGoneOnceDead) {
    Teleport(InBase(-1, 6));
    DebugOptions::pod();
    // Filming runs the clock, and these 2.8 s give the pod the time to come down before he walks
    // to it.
    Film("pod_fall", 2.8f, 4);
    OpenPod();
    ASSERT_EQ(Ridden(), MountType::MECH);
    game->Run(1.5f);
    EXPECT_EQ(Pod(), nullptr);

    game->Player()->TakeDamage(1500);
    ASSERT_TRUE(RideOut() && RideHome());
    EXPECT_EQ(Ridden(), MountType::NONE);
    ASSERT_TRUE(RideOut());
    ASSERT_EQ(Ridden(), MountType::MECH);
    // The 300 left after the hit of 1500 must survive being put away and fetched again. A fresh
    // mech would show full health.
    EXPECT_EQ(Mount()->Stats().currentHealth(), 300);
    EXPECT_TRUE(Mount()->damageStages.at(0)->IsActive());
    game->Steer(kRight);
    Film("mech_walk", 0.7f, 4);

    // Healed first, so that the fight does not start from the 300 left over.
    Mount()->Heal(9999);
    Mount()->Object()->SetPosition(InBase(0, 38));
    game->Steer(kForward);
    game->Run(0.5f);
    game->Halt();
    Film("mech_fight", 3, 4);
    EXPECT_GT(game->Progress().killedEnemyUnitCount, 0);

    game->Player()->TakeDamage(9999);
    game->Run(0.5f);
    EXPECT_EQ(Ridden(), MountType::NONE);
    EXPECT_FALSE(game->Progress().hasGenerateMechForThisLevel) << "another pod can be had";
}

TEST_F(Riding, HeCapturesTheFlagFromTheMechAndFindsItAgainAtTheNextBase) {
    game->Progress().hasUnlockedMechForThisLevel = true;
    KillAllEnemies();
    const Vec3 flag = Units(PoolKey::Flag_Enemy_1).at(0)->gameObjectRef->Position();
    Teleport(flag - kForward * 5.f);
    // The result of this walk is deliberately left unchecked here, since the next line tests what
    // matters: that he is in the mech.
    game->WalkTo(flag - kForward * 2.5f, 2);
    ASSERT_EQ(Ridden(), MountType::MECH);
    ASSERT_TRUE(game->RunUntil([&] { return !Mount(); }, 4));
    Film("trucks", 10, 10);

    ASSERT_TRUE(game->RunUntil([&] { return game->Status() == GameStatus::ON_IDLE && HasControl(); }, 15));
    EXPECT_EQ(Ridden(), MountType::NONE);
    ASSERT_TRUE(RideHome() && RideOut());
    EXPECT_EQ(Ridden(), MountType::MECH);
}

TEST_F(Riding, APodSavedInTheAirIsRestoredLandedAndTakesARiderOffHisHorse) {
    DebugOptions::pod();
    game->Run(1);
    // One second into the fall the pod is still above 5, so the save catches it in the air. After
    // the restart it must be at height 0.
    ASSERT_GT(Pod()->Object()->Position().y, 5);
    QuitAndBoot();
    ASSERT_NE(Pod(), nullptr);
    EXPECT_EQ(Pod()->Object()->Position().y, 0);

    Teleport(InBase(-1, 6));
    RunCommand<AttachPlayerCurrentMountCommand>();
    Mount()->Object()->SetPosition(InBase(-4.44f, 6.1f));
    EXPECT_TRUE(game->RunUntil([&] { return Ridden() == MountType::MECH; }, 4));
}

TEST_F(Riding, EveryVehicleDrivesAndTheJeepRunsAnEnemyDownAtACost) {
    for (const PoolKey key : {PoolKey::Mount_Motorcycle_1, PoolKey::Mount_MotorcycleSingle_1, PoolKey::Mount_Jeep_1}) {
        // Takes him off the previous vehicle, so that each one is boarded on foot.
        RunCommand<DetachPlayerCurrentMountCommand>();
        Teleport(InBase(-5, 10));
        const BaseMount* mount = Board(key);
        game->Steer(kRight);
        Film(EnumName(key), 0.7f, 1);
        EXPECT_GT(game->PlayerPosition().x, 1) << EnumName(key);
        EXPECT_LT(Angle(mount->Object()->Forward(), kRight), 5) << EnumName(key);
        // Its engine is heard. A full stick is a speed of one, which still sounds idle: only a boost sounds driven.
        const AudioSource& engine = *mount->audioSource;
        EXPECT_TRUE(engine.IsPlaying() && engine.loop) << EnumName(key);
        EXPECT_EQ(engine.clip, mount->idleClip) << EnumName(key);
        // Without this the clip comparison above would also pass if both clips were null or the
        // same.
        EXPECT_TRUE(mount->idleClip && mount->movingClip && mount->movingClip != mount->idleClip) << EnumName(key);
    }

    // The jeep must stay last in the list above: it is what he still sits in here, and the cast
    // throws for any other mount.
    auto& jeep = dynamic_cast<JeepMount&>(*Mount());
    const float fullSpeed = jeep.speed;
    // The stick is still held to the right from the loop, so the jeep drives into the man placed 4
    // ahead of it.
    const auto enemy = AddUnit(PoolKey::Soldier_Big_E, game->PlayerPosition() + kRight * 4.f);
    ASSERT_TRUE(game->RunUntil([&] { return enemy->unitStatsVo->isDead(); }, 1));
    // The collision costs a tenth of the full health. It also more than halves the speed for a
    // moment, which must be back exactly 0.48 s after the kill.
    EXPECT_EQ(jeep.Stats().currentHealth(), jeep.Stats().maxHealth * 9 / 10);
    game->Run(0.08f);
    EXPECT_LT(jeep.speed, fullSpeed / 2);
    game->Run(0.4f);
    EXPECT_EQ(jeep.speed, fullSpeed);
}

}  // namespace
}  // namespace fb
