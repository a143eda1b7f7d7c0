/*
 * Runs tents and the ammo press in a live game and checks how soldiers gather, line up and get
 * their guns. The fixture's helpers read the live building records and the scene objects, so a
 * test can compare what a record counts with where the units really stand. Tests set levels, rank
 * and stock first, let time pass with Run, and then compare. That order matters, because a tent
 * puts out its first soldier at once, under the conditions that hold at that moment.
 */
#include <algorithm>

#include "engine/render/particle_system.h"
#include "engine/scene/world.h"
#include "engine/time/clock.h"
#include "game/economy/stacks/currency_visual_manager_view.h"
#include "game/entities/buildings/unit_stacking_hq_building_mono.h"
#include "game/entities/weapons/base_weapon.h"
#include "services/hooks/rewards.h"
#include "tests/game/economy/economy_test.h"

namespace fb {
namespace {

class Spawners : public EconomyTest {
protected:
    // Unit i of the stack's list has to stand within 0.5 of stand point i and look along +z; a z
    // of 0.9 allows a turn of about 26 degrees. An empty stack passes, so the tests check the size
    // before they call this.
    void ExpectLinedUp(std::string_view stack) const {
        const auto* grid = ObjectOf(stack)->Require<UnitStackingHqBuildingMono>();
        const auto units = Stacked(stack);
        for (int i = 0; i < std::ssize(units); ++i) {
            const SceneObject* unit = units[i]->gameObjectRef;
            EXPECT_LT(Distance(unit->Position(), grid->GetStandPointFor(i)), 0.5f) << stack << " place " << i;
            EXPECT_GT(unit->Forward().z, 0.9f) << stack << " place " << i;
        }
    }
    /// Without the tags that a new one comes with.
    AmmoBuildingVo& BuildEmptyPress() {
        SetLevel("AmmoBuilding", 1);
        auto& ammo = RecordOf<AmmoBuildingVo>("AmmoBuilding");
        // With no stock left, a test knows exactly how many guns can be made. The reference
        // returned is the live record, which tests go on to change and read.
        ammo.buildingCurrency = 0;
        return ammo;
    }
    int Capacity(std::string_view stack) const {
        return RecordOf<UnitStackBuildingVo>(stack).GetUnitCountLevelClamped();
    }
    int ArmedWith(WeaponType weapon) const { return std::ranges::count(Stacked(), weapon, &UnitVo::weaponType); }
    bool ChargeAreaSparkles() const {
        // The search takes in inactive children, so the question can also be asked while the
        // effect's object is switched off.
        return ObjectOf("ChargeArea")->GetInChildren<ParticleSystem>(Inactive::Include)->IsPlaying();
    }
};

TEST_F(Spawners, ATentFillsTheStackAndGoesOnWhenARankMakesRoom) {
    game->Run(5);
    EXPECT_TRUE(Stacked().empty()) << "an unbuilt tent spawns nobody";

    SetLevel("Tent1", 1);
    // Soldiers come at 0, 3 and 6 s, which makes three within 7 s.
    game->Run(7);
    EXPECT_EQ(Stacked().size(), 3u) << "one at once, then one every 3 s";
    EXPECT_FALSE(ChargeAreaSparkles());

    // The eighth soldier is due 21 s after the building, so at 37 s the count shows that a full
    // stack holds the tent back; without the limit there would be 13.
    StandAt(Yard(), 30);
    EXPECT_EQ(Stacked().size(), 8u);
    EXPECT_EQ(Units(PoolKey::Solider_Rifle_F).size(), 8u);
    EXPECT_TRUE(ChargeAreaSparkles());
    ExpectLinedUp("SoldierStack");
    Shot("economy_full_stack");

    SetLevel("RankArea", 1);
    // A tenth of a second is enough, since the 3 s wait ran out long ago and only the lack of a
    // place kept the ninth soldier back.
    game->Run(0.1f);
    EXPECT_EQ(Stacked().size(), 9u);
}

TEST_F(Spawners, NobodyIsSpawnedOnceEveryEnemyIsDead) {
    // The enemies have to be dead before the tent is built, or its first soldier would already be
    // out.
    KillAllEnemies();
    SetLevel("Tent1", 1);
    game->Run(5);
    EXPECT_TRUE(Stacked().empty());
}

TEST_F(Spawners, SoldiersFetchWeaponsForAsLongAsThePressHasAny) {
    SetRank(2);
    SetLevel("Tent1", 1);
    BuildEmptyPress();
    EXPECT_EQ(game->Player()->GetUnitVo()->weaponType, WeaponType::AK);
    game->Run(1);
    // Two tags make four guns, fewer than there are soldiers, so the press has to run dry and
    // leave the rest of the stack with what they came with.
    Carry(kGrey, 2);
    WalkAndStand(Area("AmmoBuilding", AMMO_PRODUCE_AREA), 9);
    EXPECT_EQ(game->Carried(kGrey), 0);
    Shot("economy_ammo");

    // Long enough to fill the stack; both the guns in store and those promised to soldiers on
    // their way must then be down to zero.
    game->Run(50);
    const auto& ammo = RecordOf<AmmoBuildingVo>("AmmoBuilding");
    EXPECT_EQ(std::ssize(Stacked()), Capacity("SoldierStack"));
    EXPECT_EQ(ArmedWith(WeaponType::AK), 4) << "two for each tag";
    EXPECT_EQ(ammo.buildingAmmoCount, 0);
    EXPECT_EQ(ammo.pendingCount, 0);
    ExpectLinedUp("SoldierStack");

    Carry(kGrey, 40);
    game->Run(30);
    EXPECT_EQ(ammo.buildingCurrency, 12);
    // A tag becomes two guns, so halving the gun count turns it back into tags. The sum would fall
    // short of 40 if a soldier who already stands in line took a gun.
    EXPECT_EQ(game->Carried(kGrey) + ammo.buildingCurrency + ammo.buildingAmmoCount / 2, 40);
}

// The press, as every pad, serves him for as long as he stands on it: an area that comes over him and goes away again
// while he stands there stops nothing.
TEST_F(Spawners, ThePressTakesATagATickWhileOtherAreasComeAndGoUnderHim) {
    SetRank(2);
    SetLevel("Tent1", 1);
    auto& ammo = BuildEmptyPress();
    game->Run(1);
    const Vec3 pad = Area("AmmoBuilding", AMMO_PRODUCE_AREA);
    // Each case brings in one object with an area of its own, and `seconds` gives it time to
    // settle around the player before the press is emptied.
    struct Intruder {
        const char* name;
        std::function<SceneObject*()> arrive;
        float seconds;
    };
    const Intruder intruders[]{
        {"a tag on the ground that his full pile cannot take",
         [&] {
             LayTags(kGrey, 1, pad);
             return World::FindComponent<CurrencyVisualManagerView>()->GroundedCurrencies().back()->Object();
         },
         0.3f},
        {"a crate's area, which lands beside him",
         [&] {
             game->Get<GameplaySignals>().SpawnDropBoxAt.Dispatch(pad + 3.f * kRight, 10);
             return Props(BuildingType::DROP_BOX).back()->gameObjectRef;
         },
         3},
    };
    for (const auto& [name, arrive, seconds] : intruders) {
        SCOPED_TRACE(name);
        // Full, and with all the guns that it holds, so that it takes nothing yet.
        ammo.buildingCurrency = 12;
        ammo.buildingAmmoCount = 6;
        // Tops his pile up to 150 whatever the case before has used, so the loop's cases start
        // alike.
        Carry(kGrey, 150 - game->Carried(kGrey));
        StandAt(pad, 0.1f);
        SceneObject* intruder = arrive();
        game->Run(seconds);
        ASSERT_TRUE(intruder->IsActive());
        // Makes room for 12 tags. The press works for 0.6 s until the last count, which is about 8
        // tags, so it cannot fill up and stop by itself.
        ammo.buildingCurrency = 0;
        game->Run(0.2f);
        // Moved away rather than removed: the player stays on the pad while the other area leaves
        // him.
        intruder->SetPosition(intruder->Position() + 12.f * kForward);
        game->Run(0.1f);
        const int carried = game->Carried(kGrey);
        game->Run(0.3f);
        // 0.3 s holds four ticks of 0.075 s; three are enough, because the count may begin between
        // two ticks.
        EXPECT_GE(carried - game->Carried(kGrey), 3) << "one tag every 0.075 s";
    }
}

// A new player's moment: the ammo building has just been built, the magnet is running and the soldiers come for their
// guns while he stands on the press with a few tags.
TEST_F(Spawners, ThePressTakesTheTagsOfAPlayerWhoStandsOnItUnderTheMagnetWhileSoldiersFetchGuns) {
    SetRank(2);
    SetLevel("Tent1", 1);
    const Vec3 magnet = Props(BuildingType::MAGNET).at(0)->gameObjectRef->Position();
    StandAt(magnet, 0.2f);
    ASSERT_TRUE(Props(BuildingType::MAGNET).empty()) << "the magnet is taken";
    SetLevel("AmmoBuilding", 1);
    const auto& ammo = RecordOf<AmmoBuildingVo>("AmmoBuilding");
    game->Run(8);
    // Waits until the press has used up all but one of its tags, so that it has room when he
    // arrives.
    ASSERT_TRUE(game->RunUntil([&] { return ammo.buildingCurrency == 1; }, 30)) << "soldiers took guns";

    Carry(kGrey, 4);
    Carry(kYellow, 2);
    WalkAndStand(Area("AmmoBuilding", AMMO_PRODUCE_AREA), 0);
    ASSERT_TRUE(MagnetReward::isRewarding);
    // The magnet's reach brings him tags from the dispenser on his way.
    const int carried = game->Carried(kGrey);
    // Read before the run, because the record is live. With 6 tags carried and 1 in the press the
    // room is 11, so 6 tags should go in 0.45 s, and 0.2 s is added as slack.
    const int room = 12 - ammo.buildingCurrency;
    game->Run(0.075f * static_cast<float>(std::min(carried, room)) + 0.2f);
    EXPECT_EQ(carried - game->Carried(kGrey), std::min(carried, room)) << "one tag a tick until the press is full";
    EXPECT_EQ(game->Carried(kYellow), 2);
}

TEST_F(Spawners, ASoldierWhoFallsOnHisWayLeavesHisWeaponToTheNext) {
    auto& ammo = BuildEmptyPress();
    ammo.buildingAmmoCount = 1;
    SetLevel("Tent1", 1);
    game->Run(0.5f);
    // The only gun is now promised to the first soldier, who has not reached it yet.
    ASSERT_EQ(ammo.pendingCount, 1);

    Stacked().front()->gameObjectRef->Require<BaseUnitMono>()->TakeDamage(100000);
    // Time for others to be spawned and to walk to the press. Had the dead soldier's claim stayed,
    // the gun would be lost to them and pendingCount would remain at 1.
    game->Run(15);
    EXPECT_EQ(ArmedWith(WeaponType::AK), 1);
    EXPECT_EQ(ammo.pendingCount, 0);
}

TEST_F(Spawners, ALevelsOwnWeaponAndUnitLevelStayWithTheSoldier) {
    // Entry 1 is the one used at tent level 1. It is changed before the tent is built, because the
    // first soldier comes out at once.
    auto& spawned = RecordOf<SpawnerBuildingVo>("Tent1").entitiesToSpawn.at(1);
    spawned.overrideWeaponType = WeaponType::SHOTGUN;
    spawned.overrideUnitLevel = 2;
    SetLevel("Tent1", 1);
    game->Run(1);

    const auto unit = Stacked().at(0);
    EXPECT_EQ(unit->weaponType, WeaponType::SHOTGUN);
    // The record and the gun in his hands are checked apart, since either could be changed without
    // the other.
    EXPECT_EQ(unit->gameObjectRef->Require<CombatUnit>()->EquippedWeapon()->weaponVo.weaponType, WeaponType::SHOTGUN);
    EXPECT_EQ(unit->unitStatsVo->unitLevel, 2);
}

TEST_F(Spawners, TheWholeBaseAtItsTopLinesUpItsSoldiersAndTanks) {
    SwitchToLevel(5);
    SetRank(12);
    for (const char* building : {"Tent1", "Tent2", "Tent3", "Tent4", "TankHangar", "MedicTent"}) SetLevel(building, 3);
    SetLevel("AmmoBuilding", 4);
    RecordOf<AmmoBuildingVo>("AmmoBuilding").buildingAmmoCount = 12;
    StandAt(Area("ChargeArea", CHARGE_AREA), 10);
    Shot("economy_mustering");
    game->Run(80);

    EXPECT_EQ(Stacked().size(), 48u);
    EXPECT_EQ(ArmedWith(WeaponType::BAZOOKA), 12);
    EXPECT_EQ(Stacked("TankStack").size(), 4u);
    ExpectLinedUp("SoldierStack");
    ExpectLinedUp("TankStack");
    EXPECT_EQ(Units(PoolKey::Solider_LifeSaver_F).size(), 1u);
    Shot("economy_top_base");
}

TEST_F(Spawners, TimeInCombatDoesNotCountTowardsTheNextUnit) {
    GameplaySignals& signals = game->Get<GameplaySignals>();
    SetLevel("Tent1", 1);
    game->Run(1);
    const auto& tent = RecordOf<SpawnerBuildingVo>("Tent1");
    // About 1 s, as the first soldier came at once and the game has run for 1 s.
    const float waited = Time::Now() - tent.lastSpawnTime;

    signals.OnCombatStarted.Dispatch();
    game->Run(10);
    EXPECT_EQ(Units(PoolKey::Solider_Rifle_F).size(), 1u);
    signals.OnCombatDone.Dispatch(false);
    // lastSpawnTime has to move on by the length of the fight: without that the difference would
    // be about 11 s instead of 1 s. No frame runs after the dispatch, so the shift must happen
    // within it.
    EXPECT_NEAR(Time::Now() - tent.lastSpawnTime, waited, 0.01f);
}

}  // namespace
}  // namespace fb
