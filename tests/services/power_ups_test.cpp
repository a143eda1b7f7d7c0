/*
 * Checks the timed rewards behind the side buttons and the magnet: what they grant, how long they
 * last, and what a level change, a restart or a skipped ad does to them. Whether a reward runs is
 * read from static isRewarding flags, while its effects are measured on the player, the dispenser
 * and the props. The helpers that measure speed and shot damage drive the live player, so they use
 * up game time, and a test's own waits have to allow for that.
 */
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "game/core/models/config_models.h"
#include "game/core/models/runtime_building_model.h"
#include "game/core/records/combat_vos.h"
#include "game/core/signals/debugger_signals.h"
#include "game/entities/buildings/basic_building.h"
#include "game/entities/buildings/mount_hq_building_mono.h"
#include "game/entities/mounts/base_mount.h"
#include "game/entities/units/player_soldier.h"
#include "services/power_ups/magnet_building_mono.h"
#include "services/power_ups/timed_buttons.h"
#include "tests/support/game_test.h"

namespace fb {
namespace {

class PowerUps : public GameTest {
protected:
    /// The names of the buttons that a finger can reach.
    static std::string Offered() {
        // Walks a fixed list, so the order is the list's and not the screen's. Each name is
        // followed by a space, the last one too, which is why the expected strings end in one.
        std::string names;
        for (const std::string name : {"Power", "Horse", "Shield", "Shop", "Pod"})
            if (GameSession::FindControl("Buttons/" + name)) names += name + " ";
        return names;
    }
    void Take(const std::string& name) { ASSERT_TRUE(game->Tap("Buttons/" + name)) << name; }

    std::vector<std::shared_ptr<BuildingVo>> Props(BuildingType type) const {
        // This is a copy of the list, so erasing from it leaves the model's own list as it is; the
        // records themselves are shared.
        auto props = game->Get<IRuntimeBuildingModel>().AllBuildings();
        std::erase_if(props, [&](const auto& prop) { return prop->buildingType != type; });
        return props;
    }
    void TakeMagnet() {
        const Vec3 home = game->PlayerPosition();
        Teleport(Props(BuildingType::MAGNET).at(0)->cachedPosition);
        game->Run(0.1f);
        Teleport(home);
        game->Run(0.1f);
    }
    /// How many times its ordinary size the dispenser's reach is.
    float DispenserReach() const {
        const auto* dispenser = game->Building(BuildingType::DISPENSER)->gameObjectRef->Require<BasicBuilding>();
        return dispenser->coinBoxCollider->Size().x / dispenser->OriginalBoxColliderSize.x;
    }

    float PlayerSpeed() {
        const Vec3 home = game->PlayerPosition();
        game->Steer(kForward);
        // The first 0.2 s only bring the player up to speed and are not measured. Covering 1 unit
        // in the second 0.2 s gives 5 units a second.
        game->Run(0.2f);
        const Vec3 from = game->PlayerPosition();
        game->Run(0.2f);
        const float distance = Distance(from, game->PlayerPosition());
        game->Halt();
        game->Run(0.1f);
        Teleport(home);
        return distance / 0.2f;
    }
    int PlayerShotDamage() {
        int damage = 0;
        // The listener writes to a local by reference, so the connection is kept local to this
        // call too.
        const Connection shots = game->Player()->SpawnProjectile.Connect(
            &owner, [&](const ProjectileSpawnArgsVo& shot) { damage = shot.damage; });
        const auto enemy = AddUnit(PoolKey::Solider_Rifle_E, game->PlayerPosition() + Vec3{0, 0, 3});
        auto* target = enemy->gameObjectRef->Require<BaseUnitMono>();
        enemy->canBeTargeted = true;
        // Enters the target and the permission to aim directly, then waits up to 5 s for a shot.
        // Without one the method returns 0.
        game->Player()->AddUnitToVicinity(target);
        game->Player()->aiFeatures.aiFlags |= AIFlags::CAN_AIM;
        EXPECT_TRUE(game->RunUntil([&] { return damage > 0; }, 5));
        // Removes the target, so that a later measurement does not find two.
        target->TakeDamage(enemy->unitStatsVo->maxHealth);
        return damage;
    }
    int Health() const { return game->Player()->Stats().currentHealth(); }
    MountType Ridden() const {
        return game->Player()->currentMount ? game->Player()->currentMount->mountType : MountType::NONE;
    }
};

TEST_F(PowerUps, ButtonsJoinTheColumnAsTheLevelsGoBy) {
    EXPECT_EQ(Offered(), "Power Horse ");
    Shot("buttons-level-0");
    SwitchToLevel(1);
    EXPECT_EQ(Offered(), "Power Horse Shield ");
    SwitchToLevel(2);
    EXPECT_EQ(Offered(), "Power Horse Shield ");
    SwitchToLevel(3);
    EXPECT_EQ(Offered(), "Power Horse Shield Shop Pod ");
    Shot("buttons-level-3");
}

TEST_F(PowerUps, PowerGivesHalfAsMuchAgainWithAurasForNinetySeconds) {
    Teleport(game->PlayerPosition() + Vec3{0, 0, 10});
    const float speed = PlayerSpeed();
    const int damage = PlayerShotDamage();
    const auto* soldier = AddUnit(PoolKey::Solider_Rifle_F, game->PlayerPosition() + Vec3{-2, 0, 0})
                              ->gameObjectRef->Require<FootSolider>();

    Take("Power");
    EXPECT_TRUE(game->Player()->playerPowerEffect->IsActive());
    EXPECT_TRUE(soldier->powerEffect->IsActive());
    game->Run(80);
    Take("Power");  // A tap while it runs adds nothing.
    EXPECT_NEAR(PlayerSpeed(), speed * 1.5f, 0.1f);
    // Integer arithmetic: a base of 5 would give 7, not 7.5.
    EXPECT_EQ(PlayerShotDamage(), damage * 3 / 2);
    EXPECT_TRUE(PowerBtn::isRewarding);

    // At most 10 of the 90 s are left after the 80. Had the second tap added its time, about 100 s
    // would remain and this wait of 11 s would fail.
    EXPECT_TRUE(game->RunUntil([] { return !PowerBtn::isRewarding; }, 11));
    EXPECT_FALSE(game->Player()->playerPowerEffect->IsActive());
    EXPECT_FALSE(soldier->powerEffect->IsActive());
    EXPECT_NEAR(PlayerSpeed(), speed, 0.1f);
}

TEST_F(PowerUps, ASecondGrantOfPowerAddsToWhatIsLeftAndRefillsTheBar) {
    const auto* button = World::FindComponent<PowerBtn>();
    Take("Power");
    ASSERT_TRUE(game->RunUntil([&] { return button->curTime == 30; }, 62));
    EXPECT_NEAR(button->progressFill->fillAmount, 1 / 3.f, 0.001f);

    // The signal grants power directly, where a tap during the reward would add nothing. 30 left +
    // 90 = 120 s, which becomes the new full bar: power still runs after 118 s and is over after
    // 123.
    game->Get<DebuggerSignals>().OnPowerClick.Dispatch();
    EXPECT_EQ(button->progressFill->fillAmount, 1);
    game->Run(118);
    EXPECT_TRUE(PowerBtn::isRewarding);
    game->Run(5);
    EXPECT_FALSE(PowerBtn::isRewarding);
}

TEST_F(PowerUps, TheShieldStopsAllDamageForTheRemoteTime) {
    BootWithSettings(R"({"remote": {"hd": 30}})");
    SwitchToLevel(1);
    const int health = Health();
    Take("Shield");
    // At 29 s the 30 s shield still holds; at 31 s the same hit costs its 1 point.
    game->Run(29);
    game->Player()->TakeDamage(1);
    EXPECT_EQ(Health(), health);
    EXPECT_TRUE(game->Player()->shieldEffect->IsActive());

    game->Run(2);
    game->Player()->TakeDamage(1);
    EXPECT_EQ(Health(), health - 1);
    EXPECT_FALSE(game->Player()->shieldEffect->IsActive());
}

TEST_F(PowerUps, AButtonWaitsForItsAdAndASkippedAdGrantsNothing) {
    BootWithSettings(
        R"({"channel": "huawei", "remote": {"jg": 999, "vlogo": 1}, "places": {"mission_mfzs": {"ready": false}}})");
    EXPECT_EQ(Offered(), "Power ");
    Shot("buttons-with-ads");

    Take("Power");
    ASSERT_TRUE(game->Tap("Choice/Skip"));
    game->Run(0.2f);
    EXPECT_FALSE(PowerBtn::isRewarding);

    Take("Power");
    ASSERT_TRUE(game->Tap("Choice/Finish"));
    game->Run(0.2f);
    EXPECT_TRUE(PowerBtn::isRewarding);
}

TEST_F(PowerUps, TheMagnetWidensTheReachAndComesBackWhenItRunsOut) {
    ASSERT_EQ(Props(BuildingType::MAGNET).size(), 1u);
    const Vec3 place = game->Get<ILevelConfigDataModel>().GetLevelCycled(0).sectionStartPositions[0] + Vec3{0, 0, 5};
    EXPECT_EQ(Props(BuildingType::MAGNET)[0]->gameObjectRef->Position(), place);
    Shot("magnet");
    Teleport(place + Vec3{4, 0, 0});

    ASSERT_TRUE(game->WalkTo(place));
    EXPECT_TRUE(Props(BuildingType::MAGNET).empty());
    EXPECT_FLOAT_EQ(DispenserReach(), 10);
    ASSERT_TRUE(game->WalkTo(place + Vec3{4, 0, 0}));
    // The reward is still on after the walk back and 117 s, and off 5 s later, when the magnet
    // lies on the level again.
    game->Run(117);
    EXPECT_TRUE(MagnetBtn::isRewarding);

    game->Run(5);
    EXPECT_FALSE(MagnetBtn::isRewarding);
    EXPECT_FLOAT_EQ(DispenserReach(), 1);
    EXPECT_EQ(Props(BuildingType::MAGNET).size(), 1u);
}

TEST_F(PowerUps, ASecondMagnetGetsItsFullTime) {
    BootWithSettings(R"({"remote": {"xts": 10}})");
    TakeMagnet();
    game->Run(6);
    // About four of the first ten seconds are left here. Still running 9 s later shows that the
    // new time counts; over after 11 s shows that the rest was replaced, not added, since 4 + 10
    // would last 14.
    MagnetBuildingMono::OnMagnetExecute();
    game->Run(9);
    EXPECT_TRUE(MagnetBtn::isRewarding);
    game->Run(2);
    EXPECT_FALSE(MagnetBtn::isRewarding);
    EXPECT_EQ(Props(BuildingType::MAGNET).size(), 1u);
}

TEST_F(PowerUps, TheEndOfALevelEndsEveryReward) {
    SwitchToLevel(3);
    TakeMagnet();
    for (const char* name : {"Power", "Shield", "Horse"}) Take(name);
    ASSERT_TRUE(PowerBtn::isRewarding && ShieldBtn::isRewarding && HorseReward::isRewarding && MagnetBtn::isRewarding);
    game->Run(20);
    Shot("rewards-running");
    int magnetStops = 0;
    // Added while the magnet is running and before the switch, so the count covers just the stop
    // that the level change causes.
    MagnetBuildingMono::OnMagnetStopExecute.Add(&owner, [&] { ++magnetStops; });

    SwitchToLevel(4);
    EXPECT_FALSE(PowerBtn::isRewarding || ShieldBtn::isRewarding || HorseReward::isRewarding || MagnetBtn::isRewarding);
    EXPECT_FALSE(game->Player()->playerPowerEffect->IsActive());
    EXPECT_FALSE(game->Player()->shieldEffect->IsActive());
    EXPECT_EQ(magnetStops, 1);
    EXPECT_EQ(Props(BuildingType::MAGNET).size(), 1u);
}

TEST_F(PowerUps, AMagnetAdLeftOpenAcrossALevelChangeTakesNothingFromTheNewLevel) {
    BootWithSettings(R"({"channel": "huawei", "remote": {"jg": 999}})");
    TakeMagnet();
    SwitchToLevel(1);
    // The ad opened on the old level finishes on the new one. Its answer must neither start a
    // reward nor use up the new level's magnet.
    ASSERT_TRUE(game->Tap("Choice/Finish"));
    game->Run(0.2f);
    EXPECT_FALSE(MagnetBtn::isRewarding);
    EXPECT_EQ(Props(BuildingType::MAGNET).size(), 1u);
}

TEST_F(PowerUps, TheHorseComesOutsideTheBaseAndItsButtonReturnsWhenItDies) {
    const auto* stable = game->Building(BuildingType::MOUNT_BUILDING)->gameObjectRef->Require<MountHqBuildingMono>();
    Take("Horse");
    game->Run(0.2f);
    EXPECT_EQ(Offered(), "Power ");
    EXPECT_EQ(Ridden(), MountType::NONE);

    // The horse comes once the player crosses a line ahead of the stable, so the walk starts one
    // unit short of it.
    const Vec3 line{4, 0, stable->Object()->Position().z + stable->spawnMountDistance};
    Teleport(line - kForward);
    game->Run(0.2f);
    game->Steer(kForward);
    game->Run(0.5f);
    game->Halt();
    ASSERT_EQ(Ridden(), MountType::HORSE);

    // The damage is the mount's whole health, and it is the mount that goes: the rider ends up on
    // foot and the button returns.
    game->Player()->TakeDamage(game->Player()->currentMount->Stats().maxHealth);
    game->Run(1);
    EXPECT_EQ(Ridden(), MountType::NONE);
    EXPECT_EQ(Offered(), "Power Horse ");
}

TEST_F(PowerUps, ThePodDropsOnceALevelEvenAcrossARestart) {
    SwitchToLevel(3);
    Take("Pod");
    EXPECT_TRUE(game->RunUntil([&] { return !Props(BuildingType::DROP_POD).empty(); }, 5));
    // The button stays away after the drop, and the restart below shows that this use was saved.
    game->Run(8);
    EXPECT_TRUE(Props(BuildingType::DROP_POD).at(0)->gameObjectRef);
    EXPECT_EQ(Offered(), "Power Horse Shield Shop ");

    QuitAndBoot();
    EXPECT_EQ(Offered(), "Power Horse Shield Shop ");
    SwitchToLevel(4);
    EXPECT_EQ(Offered(), "Power Horse Shield Shop Pod ");
}

TEST_F(PowerUps, ThePodButtonIsAwayWhileAMechIsRidden) {
    SwitchToLevel(3);
    game->Get<DebuggerSignals>().OnAttachMechMountClick.Dispatch();
    game->Run(0.1f);
    EXPECT_FALSE(GameSession::FindControl("Buttons/Pod"));
    game->Get<DebuggerSignals>().OnClearAnyMountClick.Dispatch();
    game->Run(0.1f);
    EXPECT_TRUE(GameSession::FindControl("Buttons/Pod"));
}

}  // namespace
}  // namespace fb
