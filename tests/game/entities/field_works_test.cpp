/*
 * Places mines, obstacles, flags and units on a test field, then steps time by seconds or frames
 * to see how they react to damage, movement and capture. Recycle returns a used object to play,
 * optionally with an edited record, and several tests use it to show that an object starts its
 * next use from its record and not from what happened to it before.
 */
#include "engine/render/mesh_renderer.h"
#include "game/entities/animation/flag_pole.h"
#include "game/entities/units/destructible_building.h"
#include "game/entities/units/foot_solider.h"
#include "game/entities/units/life_saver_unit.h"
#include "game/entities/units/mine_unit.h"
#include "tests/game/entities/unit_test_field.h"

namespace fb {
namespace {

class FieldWorks : public UnitTestField {
protected:
    // Joins the names of all active phases, so two shown at once give a text that matches neither.
    static std::string ShownPhase(const DestructibleBuilding* obstacle) {
        std::string shown;
        for (const DestructionPhase& phase : obstacle->phases)
            if (phase.phaseRoot->IsActive()) shown += phase.phaseRoot->Name();
        return shown;
    }
};

TEST_F(FieldWorks, AMineGoesOffOnceWoundsBothSidesAndThenDies) {
    auto* mine = Place<MineUnit>(PoolKey::Unit_Static_Mine, {0, 0, 5});
    auto* walker = Place<FootSolider>(PoolKey::Solider_Rifle_F, {0, 0, 3.3f});
    CombatUnit* bystander = PlaceDummy({2.6f, 0, 5});
    // The walker waits 1.7 units away and the bystander 2.6, and neither sets the mine off.
    RunSeconds(1);
    EXPECT_TRUE(mine->visualRoot->IsActive());

    walker->MoveTo({0, 0, 5});
    RunSeconds(3);
    // One blast costs half the health, so a second one would have killed both. The bystander is
    // hit without having moved.
    EXPECT_EQ(walker->Stats().healthRatio(), 0.5f);
    EXPECT_EQ(bystander->Stats().healthRatio(), 0.5f);
    EXPECT_FALSE(mine->IsDead());
    RunSeconds(1.2f);
    EXPECT_TRUE(mine->IsDead());

    // The walker now stands on the mine with half his health, so a single new blast is enough to
    // kill him.
    Recycle(mine, {0, 0, 5});
    RunFrames(3);
    EXPECT_TRUE(walker->IsDead()) << "it is armed again";
}

TEST_F(FieldWorks, AWallBlocksCrumblesWithoutDriftingAndThenLetsSoldiersPass) {
    auto* wall = Place<DestructibleBuilding>(PoolKey::Unit_Static_Wall_1, {0, 0, 5});
    auto* soldier = Place<FootSolider>(PoolKey::Solider_Rifle_F, {0, 0, 1});
    soldier->MoveTo({0, 0, 9});
    // The hits come only four frames apart, so reactions that last longer overlap. The wall must
    // still end exactly where it was placed, with its default material.
    for (int hit = 0; hit < 20; ++hit) {
        wall->TakeDamage(10);
        RunFrames(4);
    }
    RunSeconds(1);
    EXPECT_EQ(wall->Object()->Position(), Vec3(0, 0, 5));
    EXPECT_EQ(ShownPhase(wall), "Damaged");
    EXPECT_EQ(wall->meshRenderers[0]->material, wall->defaultMaterial);
    EXPECT_LT(soldier->Object()->Position().z, 4.1f);

    wall->TakeDamage(9999);
    const SceneObject* stone = wall->phases.back().phaseRigidbodies[0].Object();
    const Vec3 before = stone->Position();
    RunSeconds(2);
    EXPECT_EQ(ShownPhase(wall), "Ruin");
    EXPECT_GT(Distance(stone->Position(), before), 1);
    // No new order was given: the soldier goes on with his first one, to z = 9, once the wall is
    // down.
    EXPECT_GT(soldier->Object()->Position().z, 8);
    RunSeconds(3.3f);
    EXPECT_FALSE(stone->IsActive());
}

TEST_F(FieldWorks, AnObstacleShowsItsRecordsDamageWithoutDebris) {
    auto* gate = Place<DestructibleBuilding>(PoolKey::Unit_Static_Gate_1, kRight);
    // Destroyed first, so that recycling has a ruin, debris and an open way to undo.
    gate->TakeDamage(9999);
    RunFrames(3);
    // The record sets the health without a hit, so the matching phase appears but no debris is
    // thrown.
    Recycle(gate, {9, 0, 9}, [](UnitVo& record) { record.unitStatsVo->SetHealth(100); });
    RunSeconds(1);
    EXPECT_EQ(gate->Object()->Position(), Vec3(9, 0, 9));
    EXPECT_EQ(ShownPhase(gate), "Damaged");
    EXPECT_FALSE(gate->phases[1].phaseRigidbodies[0].Object()->IsActive());
    EXPECT_TRUE(gate->Object()->Require<Collider>()->IsEnabled());
}

TEST_F(FieldWorks, ATowerTakesItsSoldierDownWithIt) {
    auto* tower = Place<DestructibleBuilding>(PoolKey::Unit_Static_Tower_1, {0, 0, 5});
    CombatUnit* above = PlaceDummy({0, 4, 5});
    CombatUnit* beside = PlaceDummy({2, 0, 5});
    tower->TakeDamage(1);
    RunSeconds(1);
    // Light damage leaves the soldier at his height of 4; only the collapse brings him to the
    // ground and kills him.
    EXPECT_EQ(above->Object()->Position(), Vec3(0, 4, 5));

    tower->TakeDamage(9999);
    RunSeconds(2.5f);
    EXPECT_TRUE(above->IsDead());
    EXPECT_NEAR(above->Object()->Position().y, 0, 0.01f);
    EXPECT_FALSE(beside->IsDead());
}

TEST_F(FieldWorks, TheStretcherCrewSnapsOntoItsDestinationThroughAnyWall) {
    Place<BaseUnitMono>(PoolKey::Unit_Static_Wall_1, {1, 0, 5});
    auto* crew = Place<LifeSaverUnit>(PoolKey::Solider_LifeSaver_F, kRight);
    crew->MoveTo({1, 0, 10}, kRight);
    // A destination of zero means that the crew has none left, which is how arrival is recognised.
    RunUntil([&] { return crew->CurrentDest() == kZero; }, 2);
    EXPECT_EQ(crew->Object()->Position(), Vec3(1, 0, 10));
    EXPECT_LT(Angle(crew->Object()->Forward(), kRight), 0.1f);
}

TEST_F(FieldWorks, AFlagChangesColoursAtTheFootOfItsPole) {
    auto* flag = Place<BaseUnitMono>(PoolKey::Flag_Enemy_1, {3, 0, 9});
    auto* pole = flag->Object()->Require<FlagPole>();
    const auto capture = [&](int frames) {
        // One update of the pole for each frame run.
        for (int i = 0; i < frames; ++i, RunFrames()) pole->FlagPoleAnimationUpdate(0.5f);
    };
    const auto expectCloth = [&](const SceneObject* at, const Material& colours) {
        EXPECT_LT(Distance(pole->meshRenderer->Object()->Position(), at->Position()), 0.2f);
        EXPECT_EQ(pole->meshRenderer->material, colours);
    };
    // After 59 updates the cloth is at the foot in its old colours; after 120 it is back at the
    // top in the new ones.
    capture(59);
    expectCloth(pole->flagPointB, pole->defaultMaterial);
    capture(61);
    expectCloth(pole->flagPointA, pole->switchMaterial);

    Recycle(flag, {3, 0, 40});
    // Stops the second capture midway, so the next recycling has to reset progress, cloth and
    // colours.
    capture(30);
    Recycle(flag, {3, 0, 80});
    EXPECT_EQ(pole->AnimProgress(), 0);
    expectCloth(pole->flagPointA, pole->defaultMaterial);
}

}  // namespace
}  // namespace fb
