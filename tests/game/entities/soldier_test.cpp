/*
 * Places riflemen on the bare field and checks how they take damage, walk, shoot, choose targets,
 * die and return from the pool. Friends come from PlaceFriend, and their opponents are mostly
 * dummies that stand still. A unit fights only after SetOn, while the target tests fill a guard's
 * vicinity by hand and ask FindClosestTarget directly, without running time. Recycle starts a new
 * life on the same object, so pointers to the soldier stay good across it.
 */
#include <gmock/gmock.h>

#include "engine/render/mesh_renderer.h"
#include "game/entities/animation/unit_animation.h"
#include "game/entities/units/foot_solider.h"
#include "game/entities/weapons/base_weapon.h"
#include "services/hooks/rewards.h"
#include "tests/game/entities/unit_test_field.h"

namespace fb {
namespace {

using ClipType = UnitAnimation::ClipType;

class Soldiers : public UnitTestField {
protected:
    FootSolider* PlaceFriend(Vec3 position, const RecordEdit& edit = nullptr) {
        return Place<FootSolider>(PoolKey::Solider_Rifle_F, position, edit);
    }
    static MeshRenderer* Body(const FootSolider* soldier) {
        return soldier->Object()->FindDescendant("Body")->Require<MeshRenderer>();
    }
    // The flash swaps the body's material for the first hit material, so comparing the two tells
    // whether it is on.
    static bool IsLit(const FootSolider* soldier) { return Body(soldier)->material == soldier->hitMaterials[0]; }
};

TEST_F(Soldiers, DamageIsAnnouncedInOrderAndTheDeadTakeNoMore) {
    FootSolider* soldier = PlaceFriend(kRight);
    std::vector<std::string> events;
    soldier->OnHealthChange.Add(&owner, [&] { events.push_back("health"); });
    soldier->OnTakeDamage.Add(&owner, [&] { events.push_back("damage"); });
    soldier->OnDead.Add(&owner, [&] { events.push_back("dead"); });

    soldier->TakeDamage(soldier->Stats().maxHealth);
    soldier->TakeDamage(1);
    EXPECT_THAT(events, testing::ElementsAre("health", "damage", "dead"));

    // The health and damage listeners outlast the trip through the pool, whereas those of OnDead
    // are dropped.
    Recycle(soldier, kRight);
    events.clear();
    soldier->TakeDamage(9999);
    EXPECT_THAT(events, testing::ElementsAre("health", "damage")) << "the last life's death listener is gone";
}

TEST_F(Soldiers, AHitFlashesBrieflyAndASecondDoesNotProlongIt) {
    FootSolider* soldier = PlaceFriend(kRight);
    soldier->TakeDamage(1);
    RunSeconds(0.15f);
    // The second hit comes at 0.15 s and the light must be out at 0.25 s, so the flash is timed
    // from the first hit.
    soldier->TakeDamage(1);
    EXPECT_TRUE(IsLit(soldier));
    RunSeconds(0.1f);
    EXPECT_FALSE(IsLit(soldier));
}

TEST_F(Soldiers, WalkToTheirPlaceAndFaceAsToldEvenInSlowFrames) {
    for (const float frame : {Time::kStep, Time::kLongestFrame}) {
        // The frame length sets the x position, which keeps the soldiers of the two passes apart:
        // a frame of 0.02 s gives x = 2.
        FootSolider* soldier = PlaceFriend({frame * 100, 0, 1});
        const Vec3 place = soldier->Object()->Position() + Vec3(3, 0, 7);
        soldier->MoveTo(place, -kRight);
        engine->RunFrame(frame);
        EXPECT_EQ(soldier->unitAnimation->CurrentPlaying(), ClipType::MOVE);
        for (float time = 0; time < 2.5f; time += frame) engine->RunFrame(frame);

        EXPECT_LT(Distance(soldier->Object()->Position(), place), 0.1f);
        EXPECT_LT(Angle(soldier->Object()->Forward(), -kRight), 1);
        // kZero stands for having no destination, so the soldier must have dropped his on arrival.
        EXPECT_EQ(soldier->MoveToPoint(), kZero);
        EXPECT_EQ(soldier->unitAnimation->CurrentPlaying(), ClipType::IDLE);
    }
}

TEST_F(Soldiers, CloseInTurnWaitTheirFireDelayAndShoot) {
    FootSolider* soldier = PlaceFriend(kRight);
    CombatUnit* enemy = PlaceDummy({1, 0, -6});
    SetOn(soldier, enemy);
    EXPECT_NEAR(RunUntilShot(), 2, 0.1f) << "a second to turn round, and one to steady";
    EXPECT_EQ(shots[0].target, enemy);
    EXPECT_EQ(shots[0].damage, 30);
    EXPECT_LT(shots[0].muzzleStart.position.z, -1) << "the rifle points at him";
    // RunUntilShot starts its clock when called, here right after the last shot, so this is the
    // plain delay between two shots.
    EXPECT_NEAR(RunUntilShot(), 1, 0.05f);

    PowerReward::isRewarding = true;
    // The power-up cuts the delay from 1 s to 0.8 s and raises the damage by half, from 30 to 45.
    EXPECT_NEAR(RunUntilShot(), 0.8f, 0.05f);
    EXPECT_EQ(shots.back().damage, 45);

    enemy->Object()->SetPosition({1, 0, -14});
    RunUntilShot();
    // He closes in only until the enemy is within range, and does not come nearer than that.
    EXPECT_NEAR(Distance(soldier->Object()->Position(), enemy->Object()->Position()),
                soldier->EquippedWeapon()->Range(), 0.3f);

    enemy->TakeDamage(9999);
    shots.clear();
    RunSeconds(3);
    EXPECT_TRUE(shots.empty());
    EXPECT_EQ(soldier->unitAnimation->CurrentPlaying(), ClipType::IDLE);
}

TEST_F(Soldiers, OnATowerTheyNeverWalkAndReachFurther) {
    FootSolider* soldier = PlaceFriend({1, 4, 0});
    CombatUnit* enemy = PlaceDummy({1, 0, 14});
    SetOn(soldier, enemy);
    soldier->MoveTo({9, 0, 9}, kZero, true);
    RunSeconds(3);
    EXPECT_EQ(soldier->Object()->Position(), Vec3(1, 4, 0));
    EXPECT_TRUE(shots.empty());

    // Two units beyond the rifle's range still draws a shot from up here. The wait itself is the
    // check, as RunUntil fails the test when its limit passes.
    enemy->Object()->SetPosition({1, 0, soldier->EquippedWeapon()->Range() + 2});
    RunUntilShot();
}

TEST_F(Soldiers, ChooseTheNearestFairTarget) {
    auto* guard = Place<FootSolider>(PoolKey::Solider_Rifle_E, kRight);
    // Offsets count from the guard. Each unit gets the flag that makes it a fair target, and the
    // lines below then spoil one condition at a time.
    const auto opponent = [&](PoolKey key, Vec3 offset) {
        auto* unit = Place<CombatUnit>(key, kRight + offset);
        unit->aiFeatures.aiFlags |= AIFlags::CAN_MOVE_FOR_COMBAT;
        guard->AddUnitToVicinity(unit);
        return unit;
    };
    opponent(PoolKey::Solider_Rifle_E, {0, 0, 2});
    opponent(PoolKey::Solider_Rifle_F, {0, 0, 3})->TakeDamage(9999);
    opponent(PoolKey::Solider_Rifle_F, {0, 0, 4})->aiFeatures.aiFlags = AIFlags::CAN_MOVE;
    opponent(PoolKey::Solider_Rifle_F, {0, 0, 5})->Object()->SetActive(false);
    CombatUnit* beyond = opponent(PoolKey::Solider_Rifle_F, {0, 0, 15.1f});
    // Though within sight at 14, the player does not count as a target until prioritizePlayer is
    // set at the end; then he wins even over soldiers at 8.
    CombatUnit* player = opponent(PoolKey::PlayerPrefab, {0, 0, 14});
    EXPECT_EQ(guard->FindClosestTarget(), nullptr) << "a comrade, a corpse, a bystander, one in the pool, one too far";
    // The range is inclusive: 15.1 was too far, while exactly detectRange is still seen.
    beyond->Object()->SetPosition(kRight + Vec3{0, 0, guard->Stats().detectRange});
    EXPECT_EQ(guard->FindClosestTarget(), beyond) << "one just at the edge of sight";
    beyond->TakeDamage(9999);

    // About 23 units away, the helicopter is further than the soldier who was out of sight at
    // 15.1, and is chosen all the same.
    CombatUnit* helicopter = opponent(PoolKey::Helicopter_1_F, {0, 12, 20});
    EXPECT_EQ(guard->FindClosestTarget(), helicopter);
    CombatUnit* first = opponent(PoolKey::Solider_Rifle_F, {8, 0, 0});
    // Both stand 8 units away, and a tie goes to the one added first.
    opponent(PoolKey::Solider_Rifle_F, {-8, 0, 0});
    EXPECT_EQ(guard->FindClosestTarget(), first);

    guard->aiFeatures.prioritizePlayer = true;
    EXPECT_EQ(guard->FindClosestTarget(), player);
}

TEST_F(Soldiers, ChooseAmongThoseLeftInTheirVicinityWhereTheyStand) {
    auto* guard = Place<FootSolider>(PoolKey::Solider_Rifle_E, kRight);
    const auto opponent = [&](float distance) {
        auto* unit = Place<CombatUnit>(PoolKey::Solider_Rifle_F, kRight + Vec3(0, 0, distance));
        unit->aiFeatures.aiFlags |= AIFlags::CAN_MOVE_FOR_COMBAT;
        guard->AddUnitToVicinity(unit);
        return unit;
    };
    // They are added out of order, so neither the first nor the last entry happens to be the
    // nearest.
    CombatUnit* middle = opponent(6);
    CombatUnit* nearest = opponent(3);
    CombatUnit* furthest = opponent(9);
    EXPECT_EQ(guard->FindClosestTarget(), nearest);

    guard->RemoveUnitFromVicinity(nearest);
    EXPECT_EQ(guard->FindClosestTarget(), middle);
    guard->RemoveUnitFromVicinity(middle);
    EXPECT_EQ(guard->FindClosestTarget(), furthest);
    guard->AddUnitToVicinity(nearest);
    EXPECT_EQ(guard->FindClosestTarget(), nearest);
    // Distances are taken when the question is asked, not when a unit is added: at 12 he now loses
    // to the one at 9.
    nearest->Object()->SetPosition(kRight + Vec3(0, 0, 12));
    EXPECT_EQ(guard->FindClosestTarget(), furthest);
}

TEST_F(Soldiers, TheDeadSinkAndComeBackWholeFromThePool) {
    FootSolider* soldier = PlaceFriend(kRight);
    soldier->TakeDamage(9999);
    RunSeconds(1.9f);
    EXPECT_EQ(soldier->Object()->Position().y, 0);
    EXPECT_LT(soldier->Object()->FindDescendant("Head")->Position().y, 0.6f);
    RunSeconds(3);
    EXPECT_LT(soldier->Object()->Position().y, -3);

    // The three seconds after this would reveal a sinking that carried on from the last life.
    Recycle(soldier, kRight);
    RunSeconds(3);
    EXPECT_EQ(soldier->Object()->Position(), kRight);
    EXPECT_GT(soldier->Object()->FindDescendant("Head")->Position().y, 1.2f);
}

TEST_F(Soldiers, TheInjuredLieUnderTheirIconUntilRevivedAlsoAfterALoad) {
    FootSolider* fallen = PlaceFriend(kRight, [](UnitVo& record) { record.markedAsInjured = true; });
    EXPECT_FALSE(fallen->injuredIcon->IsActive());
    fallen->TakeDamage(9999);
    FootSolider* loaded = PlaceFriend({5, 0, 0}, [](UnitVo& record) {
        record.markedAsInjured = true;
        record.unitStatsVo->SetHealth(0);
    });
    // An ordinary corpse is more than 3 units under the ground after 4.9 s, so by now these two
    // would have sunk if they were treated as one.
    RunSeconds(5);
    for (FootSolider* soldier : {fallen, loaded}) {
        EXPECT_EQ(soldier->Object()->Position().y, 0);
        EXPECT_LT(soldier->Object()->FindDescendant("Head")->Position().y, 0.6f);
        EXPECT_TRUE(soldier->injuredIcon->IsActive());
        soldier->Revive();
        EXPECT_FALSE(soldier->injuredIcon->IsActive());
        EXPECT_EQ(soldier->Stats().healthRatio(), 1);
    }
}

TEST_F(Soldiers, ANewRecordBringsItsOwnWeaponLooksAndEffects) {
    FootSolider* soldier = PlaceFriend(kRight);
    const MeshRef recruit = Body(soldier)->mesh;
    const BaseWeapon* rifle = soldier->EquippedWeapon();
    // Set before the recycling, with no frame run afterwards, so the effect must come on while the
    // unit is being set up.
    PowerReward::isRewarding = true;
    Recycle(soldier, kRight, [](UnitVo& record) {
        record.unitStatsVo->unitLevel = 2;
        record.weaponType = WeaponType::BAZOOKA;
        record.isLeaderEffect = true;
    });
    EXPECT_NE(Body(soldier)->mesh, recruit);
    EXPECT_EQ(soldier->EquippedWeapon()->weaponVo.weaponType, WeaponType::BAZOOKA);
    EXPECT_TRUE(soldier->EquippedWeapon()->Object()->IsActiveInHierarchy());
    EXPECT_FALSE(rifle->Object()->IsActive());
    EXPECT_TRUE(soldier->powerEffect->IsActive());
    // The aura's mark does not carry over from a record; a unit set up anew starts without it.
    EXPECT_FALSE(soldier->GetUnitVo()->isLeaderEffect);

    Recycle(soldier, kRight, [](UnitVo& record) { record.unitStatsVo->unitLevel = 3; });
    EXPECT_EQ(Body(soldier)->mesh, recruit) << "the levels wrap around";
}

}  // namespace
}  // namespace fb
