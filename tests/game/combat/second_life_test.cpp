/*
 * Checks that a unit coming back from the pool is as good as new. LiveTwice records every active
 * object of a fresh unit, lets the unit fight and die, respawns it, compares the two records and
 * then plays the same life again. Each test supplies that life as a function, usually by
 * recruiting an army, charging and waiting for a death. What a fight leaves switched off, moved or
 * recoloured shows up as a difference. The mortar test works differently, as it watches for shells
 * that are fired a second time.
 */
#include <fmt/format.h>

#include <set>

#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_renderer.h"
#include "engine/time/clock.h"
#include "game/combat/projectiles/projectile_manager_view.h"
#include "game/core/records/runtime_level_data_vo.h"
#include "game/entities/animation/bullet_holder.h"
#include "game/entities/movement/unit_controller.h"
#include "game/entities/units/helicopter_unit.h"
#include "game/entities/units/player_soldier.h"
#include "tests/game/combat/battle_fixture.h"

namespace fb {
namespace {

using enum PoolKey;

/// How one visible object of a unit looks and acts.
struct Piece {
    std::string path;
    Vec3 position, scale;
    Quat rotation;
    std::vector<bool> switches;
    Material material;
};

// Walks the tree depth first, parents before children, so two records of the same unit can be
// compared entry by entry. The root has an empty path and a child of it one like "/Name". An
// inactive object is left out with everything below it, so a part that stays hidden after a
// respawn makes the record shorter.
void ListPieces(const SceneObject& object, const std::string& path, std::vector<Piece>& pieces) {
    if (!object.IsActive()) return;
    Piece piece{path, object.LocalPosition(), object.LocalScale(), object.LocalRotation(), {}, {}};
    for (const auto& component : object.Components()) piece.switches.push_back(component->IsEnabled());
    // The body's two flags follow the components' own, so the order in the list stays the same for
    // both records.
    if (const auto* body = object.Get<RigidBody>())
        piece.switches.insert(piece.switches.end(), {body->IsKinematic(), body->DetectsCollisions()});
    if (const auto* renderer = object.Get<MeshRenderer>()) piece.material = renderer->material;
    pieces.push_back(std::move(piece));
    for (const SceneObject* child : object.Children()) ListPieces(*child, path + "/" + child->Name(), pieces);
}

bool MayDifferInPose(std::string_view path) {
    // A vehicle's root turns a little towards the jump that it made out of the pool. Spent rockets are unseen.
    return path.empty() || path.starts_with("/Rocket") || path.ends_with("Airframe") || path.ends_with("Rotor") ||
           path.ends_with("Recoil/Barrel");
}

/// Each kind of unit fights, dies, goes through the pool, and must then look and fight as it did the first time.
class SecondLife : public BattleTest {
protected:
    using Unit = std::shared_ptr<UnitVo>;

    void SetUp() override {
        Boot();
        ClearTheField();
    }

    /// `live` plays one life up to the unit's death.
    void LiveTwice(PoolKey key, Vec3 place, const std::function<void(const Unit&)>& live) {
        SCOPED_TRACE(EnumName(key));
        const Unit first = AddUnit(key, place);
        const std::vector<Piece> whole = Inspect(first, "new");
        LiveOut(first, live);
        // A failed ASSERT in LiveOut leaves only that function, so the failure has to be looked
        // for here. Otherwise a unit that never left the field would be respawned.
        if (HasFatalFailure()) return;

        SCOPED_TRACE("second life");
        const Unit second = Respawn(first, place);
        ExpectSame(Inspect(second, "back"), whole);
        LiveOut(second, live);
    }

    /// A battle against one far-off man and whatever else is on the field, which lasts until the army is dead.
    void ChargeWith(const Squad& army) {
        // Deployed once and kept for both lives and for all kinds of unit in a test.
        if (!_keeper) _keeper = Deploy(Solider_Rifle_E, 1, {0, 0, 300})[0];
        Deploy(Solider_Rifle_E, 0, kZero);
        // Keeps the total out of reach of the next kill: with 3 killed it becomes 5, and the death
        // of the unit under test makes only 4.
        game->Progress().enemyUnitCount = game->Progress().killedEnemyUnitCount + 2;
        _army = army;
        Charge();
    }

    bool AwaitDeath(const Unit& unit, float seconds = 40) {
        return game->RunUntil([&] { return unit->unitStatsVo->isDead(); }, seconds);
    }

private:
    void LiveOut(const Unit& unit, const std::function<void(const Unit&)>& live) {
        live(unit);
        // The exchange empties the member, so a later life that brings no army does not kill this
        // one again.
        Kill(std::exchange(_army, {}));
        ASSERT_TRUE(game->RunUntil([&] { return !IsOnField(unit); }, 6));
        game->Run(1);
    }

    /// The player stands by only for the picture.
    std::vector<Piece> Inspect(const Unit& unit, std::string_view stage) {
        const Vec3 home = game->PlayerPosition();
        // He stands on the ground even beside a flying unit: for a helicopter at (0, 12, 50) he
        // goes to (6, 0, 47). The 1.5 s that follow let the unit settle before it is recorded.
        Teleport(WithY(PositionOf(unit), 0) + Vec3{6, 0, -3});
        game->Run(1.5f);
        Shot(fmt::format("{}_{}", EnumName(unit->poolKey), stage));
        std::vector<Piece> pieces;
        ListPieces(*unit->gameObjectRef, "", pieces);
        Teleport(home);
        return pieces;
    }

    static void ExpectSame(const std::vector<Piece>& now, const std::vector<Piece>& before) {
        // Has to be an ASSERT, because the loop uses one index for both lists.
        ASSERT_EQ(now.size(), before.size());
        for (size_t i = 0; i < now.size(); ++i) {
            SCOPED_TRACE(before[i].path);
            ASSERT_EQ(now[i].path, before[i].path);
            EXPECT_EQ(now[i].switches, before[i].switches);
            EXPECT_TRUE(now[i].material == before[i].material);
            EXPECT_LT(Distance(now[i].scale, before[i].scale), 0.01f);
            // Only position and rotation are excused. Switches, material and scale have been
            // compared by now for these pieces too.
            if (MayDifferInPose(now[i].path)) continue;
            EXPECT_LT(Distance(now[i].position, before[i].position), 0.05f);
            EXPECT_LT(Angle(now[i].rotation, before[i].rotation), 3);
        }
    }

    Unit _keeper;
    Squad _army;
};

TEST_F(SecondLife, OfAnEnemyTankAndAMinigun) {
    for (const PoolKey key : {Tank_1_E, Minigun_E})
        LiveTwice(key, {-6, 0, 75}, [&](const Unit& enemy) {
            const Squad army = key == Tank_1_E ? Recruit(Tank_1_F, 2) : Recruit(Solider_Rifle_F, 8);
            ChargeWith(army);
            ASSERT_TRUE(AwaitDeath(enemy));
            // HealthLost serves as the predicate, so any loss above zero counts. It shows that the
            // enemy fought back, in its second life as well.
            EXPECT_TRUE(std::ranges::any_of(army, HealthLost));
        });
}

TEST_F(SecondLife, OfAHelicopterShotDownInMidVolley) {
    const Unit gunner = Deploy(Soldier_Big_E, 1, {0, 0, 110})[0];
    gunner->unitStatsVo->maxHealth = 100000;
    LiveTwice(Helicopter_1_F, {0, 12, 50}, [&](const Unit& helicopter) {
        // Refilled at the start of each life. Otherwise the damage from the first life would
        // satisfy the wait below before the second helicopter had fired.
        gunner->unitStatsVo->SetHealth(gunner->unitStatsVo->maxHealth);
        ASSERT_TRUE(game->RunUntil([&] { return HealthLost(gunner) > 0 && HealthLost(helicopter) > 0; }, 30));
        const auto* unit = helicopter->gameObjectRef->Require<HelicopterUnit>();
        // Picks a moment when the first rocket is shown and the eighth is not, so the unit enters
        // the pool with its rockets in mixed states.
        ASSERT_TRUE(game->RunUntil(
            [&] { return unit->rockets[0]->visual->IsActive() && !unit->rockets[7]->visual->IsActive(); }, 10));
        Kill({helicopter});
    });
}

TEST_F(SecondLife, OfAMine) {
    // A soldier is recruited only to learn where recruits appear, and is killed again. The mine
    // then lies 8 ahead of that spot.
    const Vec3 ahead = PositionOf(Recruit(Solider_Rifle_F, 1)[0]) + kForward * 8.f;
    Kill(Units(Solider_Rifle_F));
    Charge();
    LiveTwice(Unit_Static_Mine, ahead, [&](const Unit& mine) {
        const Squad army = Recruit(Solider_Rifle_F, 1);
        ChargeWith(army);
        ASSERT_TRUE(AwaitDeath(mine, 10));
        EXPECT_EQ(HealthLost(army[0]), army[0]->unitStatsVo->maxHealth / 2);
    });
}

TEST_F(SecondLife, OfEveryObstacle) {
    for (const PoolKey key : {Unit_Static_Gate_1, Unit_Static_Wall_1, Static_Barrier, Unit_Static_Tower_1})
        LiveTwice(key, {0, 0, 70}, [&](const Unit& obstacle) {
            // Only the tower carries a man, who stands 4.2 up and must be dead once it falls.
            const Unit sentry = key == Unit_Static_Tower_1 ? AddUnit(Solider_Rifle_E, {0, 4.2f, 70}) : nullptr;
            if (sentry) sentry->shouldBeConsideredInCluster = false;
            const Squad army = Recruit(Solider_Rifle_F, 4, WeaponType::AK);
            ChargeWith(army);
            ASSERT_TRUE(AwaitDeath(obstacle));
            EXPECT_TRUE(!sentry || sentry->unitStatsVo->isDead());
            // The obstacle stands at 70, so a soldier beyond 75 has passed the place where it was.
            EXPECT_TRUE(game->RunUntil([&] { return PositionOf(army[0]).z > 75; }, 8)) << "the way is clear";
        });
}

TEST_F(SecondLife, OfAFriendlyTank) {
    LiveTwice(Tank_1_F, {0, 0, 60}, [&](const Unit& tank) {
        const Unit enemy = Deploy(Solider_Rifle_E, 1, {-10, 0, 80})[0];
        // The tank was added directly and not by a building, so the test sends the signal itself.
        Gameplay().OnSpawnerBuildingUnitSpawned.Dispatch(tank);
        ChargeWith({tank});
        ASSERT_TRUE(AwaitDeath(enemy));
        Kill({tank});
    });
}

TEST_F(SecondLife, OfTheMortarsAndTheirShells) {
    for (const int level : {0, 1}) {
        SCOPED_TRACE(level);
        SwitchToLevel(level);
        ClearTheField();
        SetLevel("Tent1", 1);
        SetLevel("Mortar1", 1);
        SetLevel("Mortar2", 1);
        const Unit enemy = Deploy(Soldier_Big_E, 1, {0, 0, 140})[0];
        enemy->unitStatsVo->maxHealth = 100000;
        enemy->unitStatsVo->SetHealth(100000);
        const Unit soldier = Recruit(Solider_Rifle_F, 1)[0];
        soldier->gameObjectRef->Require<FootSolider>()->unitController->SetEnabled(false);
        Charge();

        const auto* shots = game->Level()->GetContextView()->GetInChildren<ProjectileManagerView>();
        // Starts empty on each level, so a shell counts as reused only within the same level.
        std::set<const MortarBulletHolder*> used;
        const auto firesAShellAgain = [&] {
            bool isReused = false;
            for (const auto& shot : shots->projectileList) {
                const auto* shell = shot.sourceObject.As<MortarBulletHolder>();
                // A shell in flight stays in the list over many frames. Only the frame of its
                // launch may count, or the next frame would find it in the set and take it for a
                // reuse.
                if (!shell || shot.spawnTime != Time::Now()) continue;
                EXPECT_TRUE(shell->mortarVisualRoot->IsActiveInHierarchy());
                // Inserting fails for a shell seen before: for launches A, B, A the third one
                // reports the reuse.
                isReused |= !used.insert(shell).second;
            }
            return isReused;
        };
        EXPECT_TRUE(game->RunUntil(firesAShellAgain, 60));
        EXPECT_GT(HealthLost(enemy), 0);
    }
}

}  // namespace
}  // namespace fb
