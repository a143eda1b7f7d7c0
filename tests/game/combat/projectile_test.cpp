/*
 * Fires shots through the spawn signal and reads the results from the health that units lose, the
 * points where projectiles arrive and the projectile view's live list. Each test adjusts the shot
 * that SetUp fills in, dispatches it through FireAt and then advances game time. With 20 between
 * muzzle and target and a speed of 20, a flight takes one second, and the run times are chosen
 * around that.
 */
#include "engine/platform/haptics.h"
#include "engine/time/clock.h"
#include "game/combat/projectiles/projectile_manager_view.h"
#include "game/core/models/runtime_unit_model.h"
#include "game/core/signals/projectile_signals.h"
#include "game/entities/animation/bullet_holder.h"
#include "game/entities/units/base_unit_mono.h"
#include "tests/game/combat/battle_fixture.h"

namespace fb {
namespace {

using enum PoolKey;

/// A rifle at (0, 1, 60) that always hits for 10, and a place for targets 20 ahead of it.
class Shots : public BattleTest {
protected:
    void SetUp() override {
        Boot();
        ClearTheField();
        shot.muzzleStart.position = {0, 1, 60};
        shot.bulletPoolKey = Bullet_Mauser;
        shot.weaponType = WeaponType::MAUSER_RIFLE;
        shot.speed = 20;
        shot.damage = 10;
        shot.damageChance = 1;
        game->Get<ProjectileSignals>().OnProjectileHit.AddListener(
            &owner, [this](Vec3 point, WeaponType) { arrivals.push_back(point); });
    }

    void FireAt(const std::shared_ptr<UnitVo>& target) {
        shot.target = target ? target->gameObjectRef->Require<BaseUnitMono>() : nullptr;
        game->Get<ProjectileSignals>().SpawnProjectile.Dispatch(shot);
    }
    ProjectileManagerView& View() const {
        return *game->Level()->GetContextView()->GetInChildren<ProjectileManagerView>();
    }

    const Vec3 range{0, 0, 80};
    ProjectileSpawnArgsVo shot;
    std::vector<Vec3> arrivals;
};

TEST_F(Shots, AHitHurtsOnArrivalAndWaitsWhileTimeStands) {
    const auto target = AddUnit(Solider_Rifle_E, range);
    FireAt(target);
    // The shot needs 1 s, so 0.9 s leaves it just short. The sixty frames at scale 0 must add
    // nothing, and the later 0.2 s brings it in.
    game->Run(0.9f);
    Time::SetScale(0);
    for (int i = 0; i < 60; ++i) game->RunFrame();
    EXPECT_EQ(HealthLost(target), 0);

    Time::SetScale(1);
    game->Run(0.2f);
    EXPECT_EQ(HealthLost(target), 10);
    ASSERT_EQ(arrivals.size(), 1u);
    EXPECT_LT(Distance(arrivals[0], range + kUp), 0.01f);
}

TEST_F(Shots, MissesComeByChanceAndFlyPastTheTarget) {
    const auto target = AddUnit(Tank_1_E, range);
    // One damage per hit makes the health lost equal to the number of hits, which can then be
    // checked against the misses.
    shot.damage = 1;
    shot.damageChance = 0.7f;
    for (int i = 0; i < 400; ++i) FireAt(target);
    game->Run(2);

    int misses = 0;
    for (Vec3 point : arrivals) {
        if (Distance(point, range + kUp) < 0.01f) continue;
        ++misses;
        // A miss ends within 5 of a point 10 behind the target, at most 35 from the muzzle or 1.75
        // s away, so the run of 2 s covers it.
        EXPECT_LE(Distance(point, Vec3{0, 1, 90}), 5.01f);
    }
    // 400 shots at 0.7 give 120 misses on average with a deviation of about 9, so the margin is
    // over three deviations.
    EXPECT_NEAR(misses, 120, 30);
    EXPECT_EQ(HealthLost(target), 400 - misses);
}

TEST_F(Shots, AShellSplashesOpponentsOnlyAndReturnsToThePool) {
    const auto target = AddUnit(Solider_Rifle_E, range);
    const auto neighbour = AddUnit(Solider_Rifle_E, range + kRight * 2.f);
    const auto outsider = AddUnit(Solider_Rifle_E, range + kRight * 4.f);
    const auto comrade = AddUnit(Solider_Rifle_F, range - kRight * 2.f);
    shot.bulletPoolKey = Bullet_Tank;
    // The radius of 2.5 takes in the neighbour at 2 but not the outsider at 4. The comrade also
    // stands at 2, so only his side spares him.
    shot.range = 2.5f;
    const int jolts = Haptics::PlayedCount(HapticImpact::MEDIUM);
    FireAt(target);
    const SceneObject* shell = View().projectileList.at(0).sourceObject->Object();

    // The shell lands after 1 s, yet its object must stay active for almost 3 s more.
    game->Run(3.9f);
    EXPECT_EQ(HealthLost(target), 10);
    EXPECT_EQ(HealthLost(neighbour), 10);
    EXPECT_EQ(HealthLost(outsider), 0);
    EXPECT_EQ(HealthLost(comrade), 0);
    EXPECT_EQ(Haptics::PlayedCount(HapticImpact::MEDIUM), jolts + 1);
    EXPECT_TRUE(shell->IsActive());
    game->Run(0.3f);
    EXPECT_FALSE(shell->IsActive());
}

TEST_F(Shots, AMortarRoundPeaksHalfWayAndBurstsAtItsPoint) {
    const auto victim = AddUnit(Solider_Rifle_E, range + kRight * 3.f);
    shot.bulletPoolKey = Bullet_Mortar;
    shot.useArc = true;
    shot.range = 5;
    shot.targetAsVector = range;
    FireAt(nullptr);
    const SceneObject* shell = View().projectileList.at(0).sourceObject->Object();

    game->Run(0.5f);
    EXPECT_LT(Distance(shell->Position(), {0, 15, 70}), 0.5f);
    game->Run(0.6f);
    EXPECT_LT(Distance(shell->Position(), range), 0.01f);
    EXPECT_EQ(HealthLost(victim), 10);
}

TEST_F(Shots, AShotgunFiresFourPelletsAtEachOfThreeOpponents) {
    const Squad row = Deploy(Solider_Rifle_E, 5, range);
    shot.weaponType = WeaponType::SHOTGUN;
    shot.range = 6;
    FireAt(nullptr);
    EXPECT_TRUE(View().projectileList.empty());

    FireAt(row[2]);
    EXPECT_EQ(View().projectileList.size(), 12u);
    // Half of the 12 pellets count as hits, even with a damageChance of 1.
    EXPECT_EQ(std::ranges::count(View().projectileList, true, &ProjectileManagerView::Projectile::isHit), 6);
}

TEST_F(Shots, AShotSparesWhoeverNextUsesItsTargetsObject) {
    auto unit = AddUnit(Tank_1_E, range);
    const SceneObject* object = unit->gameObjectRef;
    FireAt(unit);
    // No game time passes in this loop, so the shot is still in flight when the pool hands the old
    // target's object to a new unit.
    do {
        game->Get<IRuntimeUnitModel>().RemoveUnit(unit);
        unit = AddUnit(Tank_1_E, range);
    } while (unit->gameObjectRef != object);

    game->Run(1.1f);
    EXPECT_EQ(arrivals.size(), 1u);
    EXPECT_EQ(HealthLost(unit), 0);
}

}  // namespace
}  // namespace fb
