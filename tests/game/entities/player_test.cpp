/*
 * Puts a real player unit through walking, fighting, riding, falling and reviving, and checks
 * positions, health, events and the shots gathered by the fixture. The fixture places him at
 * kRight and hands `stick` to his Move in each physics step, so a test steers by setting the stick
 * and letting time run. Ride ties a RockingHorse and the player to each other, and the mount's
 * death unties them.
 */
#include <gmock/gmock.h>

#include "engine/animation/animator.h"
#include "game/entities/animation/fake_child.h"
#include "game/entities/interaction/detector_trigger.h"
#include "game/entities/interaction/interactables.h"
#include "game/entities/mounts/base_mount.h"
#include "game/entities/units/leader_effect.h"
#include "game/entities/units/player_soldier.h"
#include "services/hooks/ads_manager.h"
#include "services/hooks/rewards.h"
#include "tests/game/entities/unit_test_field.h"

namespace fb {
namespace {

/// Carries the player nowhere, and throws him when it dies.
class RockingHorse : public BaseMount {
public:
    void Move(Vec3) override {}
    bool HasDriver() const override { return _driver; }
    // Both ends of the link are set before the player is told, so OnMountAttached already finds
    // this mount in currentMount.
    void AttachDriver(PlayerSoldier* player) override {
        _driver = player;
        player->currentMount = this;
        player->OnMountAttached();
    }
    // A driver must be attached. Both ends are cleared before the notice: std::exchange empties
    // _driver and calls through the old value, so HasDriver is already false while OnMountDetached
    // runs.
    void DetachCurrentDriver() override {
        _driver->currentMount = nullptr;
        std::exchange(_driver, nullptr)->OnMountDetached();
    }

private:
    void OnUnitDied() override { DetachCurrentDriver(); }

    Handle<PlayerSoldier> _driver;
};

class ThePlayer : public UnitTestField {
protected:
    ThePlayer() {
        everyStep = [this] { player->Move(stick); };
    }

    // After letting go, two more frames pass, so callers see the player once Move has been given a
    // zero stick.
    void Walk(Vec3 direction, float seconds) {
        stick = direction;
        RunSeconds(seconds);
        stick = kZero;
        RunFrames(2);
    }
    // The mount is not made through Place, so the fixture's Ticker does not tick it. With 2000
    // health it survives a hit of 50 but not one of 9999.
    BaseMount* Ride(MountType type) {
        auto* mount = SceneObject::Create("Mount")->Add<RockingHorse>();
        const auto record = std::make_shared<UnitVo>();
        record->unitStatsVo->maxHealth = 2000;
        record->unitStatsVo->SetHealth(2000);
        mount->mountType = type;
        mount->SetVo(record);
        mount->AttachDriver(player);
        return mount;
    }

    PlayerSoldier* player = Place<PlayerSoldier>(PoolKey::PlayerPrefab, kRight);
    Vec3 stick = kZero;
};

TEST_F(ThePlayer, TurnsTheWayHeWalksAndInteractsOnlyWhenStanding) {
    // The stick is held directly, because Walk would let go of it before the checks on a man in
    // motion.
    stick = kRight;
    RunSeconds(1);
    EXPECT_NEAR(player->Object()->Position().x, 1 + player->Speed(), 0.2f);
    EXPECT_LT(Angle(player->Object()->Forward(), kRight), 2);
    EXPECT_GT(player->animator->GetFloat("VelocityY"), 0.9f);
    EXPECT_FALSE(player->CanInteract());
    Walk(kZero, 0);
    EXPECT_TRUE(player->CanInteract());
}

TEST_F(ThePlayer, ReportsAreasButNotEnteringOneThatIsSwitchedOff) {
    auto* flag = Place<BaseUnitMono>(PoolKey::Flag_Enemy_1, {1, 0, 7});
    std::vector<std::string> events;
    player->OnInteractableEnter.Add(&owner, [&](IInteractable* area) {
        EXPECT_EQ(area->GetSceneObject(), flag->Object());
        events.push_back("enter");
    });
    player->OnInteractableExit.Add(&owner, [&] { events.push_back("exit"); });

    Walk(kForward, 2);
    flag->Object()->GetInChildren<IInteractable>()->SetDisableInteraction(true);
    Walk(-kForward, 2);
    // Two walks along the flag's line give one enter only: the way back, with interaction
    // disabled, still reports an exit.
    EXPECT_THAT(events, testing::ElementsAre("enter", "exit", "exit"));
}

TEST_F(ThePlayer, FiresAtOnceAtTargetableEnemiesButNotFromAMount) {
    CombatUnit* enemy = PlaceDummy({1, 0, -5});
    // This dummy is nearer than the enemy, 2 units against 5, so choosing by distance alone would
    // pick the wrong one.
    SetOn(player, PlaceDummy({3, 0, 0}, [](UnitVo& record) { record.canBeTargeted = false; }));
    SetOn(player, enemy);
    EXPECT_LT(RunUntilShot(), 0.05f);
    EXPECT_EQ(shots[0].target, enemy);
    RunUntilShot();
    EXPECT_LT(Angle(player->WeaponMuzzle()->Forward(), -kForward), 5);

    Ride(MountType::JEEP);
    shots.clear();
    RunSeconds(2);
    EXPECT_TRUE(shots.empty());
    EXPECT_EQ(player->currentTarget, enemy) << "the mount's guns use it";
}

TEST_F(ThePlayer, IsSparedByMountAndShield) {
    struct Case {
        MountType mount;
        bool isShielded;
        int playerLoses, mountLoses;
    };
    // A hit of 50 lands on the mount if there is one, else on the player. The shield spares the
    // player on foot and the horse, but a jeep still loses its 50.
    for (const Case& hit :
         {Case{MountType::NONE, false, 50, 0}, Case{MountType::NONE, true, 0, 0}, Case{MountType::HORSE, false, 0, 50},
          Case{MountType::HORSE, true, 0, 0}, Case{MountType::JEEP, true, 0, 50}}) {
        Recycle(player, kRight);
        BaseMount* mount = hit.mount == MountType::NONE ? nullptr : Ride(hit.mount);
        ShieldReward::isRewarding = hit.isShielded;
        player->TakeDamage(50);
        EXPECT_EQ(player->Stats().maxHealth - player->Stats().currentHealth(), hit.playerLoses);
        EXPECT_EQ(mount ? 2000 - mount->Stats().currentHealth() : 0, hit.mountLoses);
    }
}

TEST_F(ThePlayer, SurvivesTheBlowThatKillsHisMount) {
    Ride(MountType::JEEP);
    int changes = 0;
    player->OnHealthChange.Add(&owner, [&] { ++changes; });
    // The mount has only 2000 health, yet none of the remaining 7999 may reach its driver.
    player->TakeDamage(9999);
    EXPECT_EQ(player->currentMount, nullptr);
    EXPECT_EQ(player->Stats().healthRatio(), 1);
    EXPECT_EQ(changes, 1);
    Walk(kForward, 0.5f);
    EXPECT_GT(player->Object()->Position().z, 3);
}

TEST_F(ThePlayer, FallsWithoutSinkingAndRevivesWithAFullBar) {
    const SceneObject* head = player->visualRoots[0]->FindDescendant("Head");
    const int deaths = ZERodUvuvero::DieTime;
    player->TakeDamage(9999);
    RunSeconds(4);
    // DieTime is static and outlives the test, so the exchange reads the count and puts the old
    // one back in one go.
    EXPECT_EQ(std::exchange(ZERodUvuvero::DieTime, deaths), deaths + 1);
    EXPECT_EQ(player->Object()->Position().y, 0);
    EXPECT_LT(head->Position().y, 0.6f);

    int announced = 0;
    // The health is copied inside the listener, so an announcement made before the bar was
    // refilled would show up as a lower number.
    player->OnHealthChange.Add(&owner, [&] { announced = player->Stats().currentHealth(); });
    player->Revive();
    RunSeconds(0.5f);
    EXPECT_EQ(announced, player->Stats().maxHealth);
    EXPECT_GT(head->Position().y, 1.2f);
}

TEST_F(ThePlayer, IsNeverWalkedThroughTheGround) {
    // A body made from a dead man's record collides with nothing, also once the record is refilled.
    Recycle(player, kRight, [](UnitVo& record) { record.unitStatsVo->SetHealth(0); });
    // Only the number changes: there is no Revive and no new record, so the body stays the one set
    // up at zero health.
    player->Stats().SetHealth(player->Stats().maxHealth);
    Walk(kForward, 2);
    EXPECT_EQ(player->Object()->Position().y, 0);
}

TEST_F(ThePlayer, InspiresTheFriendsInsideHisAura) {
    auto* near = Place<FootSolider>(PoolKey::Solider_Rifle_F, {3, 0, 0});
    auto* far = Place<FootSolider>(PoolKey::Solider_Rifle_F, {-9, 0, 0});
    CombatUnit* enemy = PlaceDummy({3, 0, 2});
    player->Aura()->Object()->SetActive(true);
    SetOn(near, enemy);
    RunUntilShot();
    EXPECT_NEAR(shots[0].damageChance, 0.7f * (1 + player->playerBonusHitChancePercentageMultiplier), 1e-4f);
    EXPECT_TRUE(near->buffEffect->IsActive());
    // One friend is 10 units away, the enemy is close by but on the other side, and the player
    // does not inspire himself.
    for (const BaseUnitMono* unit : std::initializer_list<BaseUnitMono*>{far, enemy, player})
        EXPECT_FALSE(unit->GetUnitVo()->isLeaderEffect);

    Walk(-kRight, 1.1f);
    EXPECT_FALSE(near->buffEffect->IsActive());
    EXPECT_TRUE(far->GetUnitVo()->isLeaderEffect);
    // Switching the aura off must clear the flag of a friend who never walked out of it.
    player->Aura()->Object()->SetActive(false);
    EXPECT_FALSE(far->GetUnitVo()->isLeaderEffect);
}

TEST_F(ThePlayer, AloneSetsOffPresenceTriggersAndFilteredOnes) {
    SceneObject* zone = Spawn(R"({
        "position": [1, 0, 6],
        "components": {
            "SphereCollider": {"radius": 2}, "TriggerUtil": {"collider": ".", "tagFilters": ["Player"]},
            "DetectorTrigger": {"triggerUtil": "."}, "ShowObjectOnPlayerPresent": {"targetObject": "Sign"}
        },
        "children": {"Sign": {"active": false}}
    })");
    const auto& inside = zone->Require<DetectorTrigger>()->vicinity;
    Place<FootSolider>(PoolKey::Solider_Rifle_F, {2, 0, 6});
    RunFrames(2);
    EXPECT_TRUE(inside.empty());
    EXPECT_FALSE(zone->Find("Sign")->IsActive());

    // The zone spans z = 4 to 8 on the player's line, so the first walk ends inside it and the
    // second beyond it.
    Walk(kForward, 0.8f);
    EXPECT_TRUE(inside.Contains(player));
    EXPECT_TRUE(zone->Find("Sign")->IsActive());
    Walk(kForward, 0.8f);
    EXPECT_TRUE(inside.empty());
    EXPECT_FALSE(zone->Find("Sign")->IsActive());
}

TEST_F(ThePlayer, FollowsAFakeParentUntilTheLinkIsDisabled) {
    everyStep = nullptr;
    SceneObject* seat = SceneObject::Create("Seat");
    const Handle<FakeChild> link = player->Object()->Add<FakeChild>();
    link->SetFakeParent(seat, FakeChild::UpdateType::FIXED);
    link->SetLocalPosRot(kForward, kNoRotation);
    // The seat looks along +x, so the local offset of one unit forward becomes (1, 0, 0), and 5 +
    // 1 gives x = 6.
    seat->SetPose({5, 0, 5}, LookRotation(kRight));
    RunFrames();
    EXPECT_LT(Distance(player->Object()->Position(), {6, 0, 5}), 0.01f);

    // A disabled link is removed altogether; it is held in a Handle, which then reads as null.
    link->SetEnabled(false);
    RunFrames();
    EXPECT_EQ(link, nullptr);
}

}  // namespace
}  // namespace fb
