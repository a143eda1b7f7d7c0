/*
 * Plays battles in the running game and checks who attacks whom, how a fight ends and what is left
 * of it. Tests stage enemies and soldiers through BattleTest, start the fight by button, by signal
 * or not at all, run the game for some seconds, and read units, progress and signals back. Battle
 * starts from an emptied field. Medics moves to the second level and starts with a charge already
 * under way, so its tests only have to decide who falls and when.
 */
#include <gmock/gmock.h>

#include "engine/physics/layers.h"
#include "engine/render/markings.h"
#include "engine/ui/text.h"
#include "game/combat/updaters/stacked_units.h"
#include "game/core/enums/teams.h"
#include "game/core/flow/unit_placement.h"
#include "game/core/models/runtime_level_data_model.h"
#include "game/core/models/runtime_unit_model.h"
#include "game/core/models/unit_stack_model.h"
#include "game/core/records/hq_building_vos.h"
#include "game/core/signals/level_signals.h"
#include "game/entities/animation/fake_child.h"
#include "game/entities/buildings/medic_tent_hq_building_mono.h"
#include "game/entities/clusters/unit_cluster.h"
#include "game/entities/units/leader_effect.h"
#include "game/entities/units/player_soldier.h"
#include "tests/game/combat/battle_fixture.h"

namespace fb {
namespace {

using enum PoolKey;
using testing::ElementsAre;

/// An empty field in front of the first base, whose soldier stack lies at z = 49.
class Battle : public BattleTest {
protected:
    void SetUp() override {
        // The game has to be running before its units can be cleared away.
        Boot();
        ClearTheField();
    }

    size_t GroundedTags(CurrencyType type) const {
        const auto tags = game->Get<IRuntimeLevelDataModel>().groundedDogTags()->GetAllGroundedDogTags();
        // There may be no list at all, which counts as zero tags.
        return tags ? std::ranges::count(*tags, type, &GroundedDogTagsVo::GroundedDogTag::currencyType) : 0;
    }

    std::vector<UnitClusterVo> Clusters() {
        std::vector<UnitClusterVo> clusters;
        // The listener fires once and writes to a local, so the report has to arrive within the
        // dispatch on the next line.
        Gameplay().OnEnemyClustersCalculated.AddOnce(&owner, [&](const auto& reported) { clusters = reported; });
        Gameplay().RequestCalculateEnemyClusters.Dispatch();
        return clusters;
    }
};

TEST_F(Battle, TheChargeButtonSendsTheArmyAtTheNearestClusterAndThenAtTheNext) {
    // The farther group is deployed first, so that the order of the attacks can come only from
    // distance. Units stand 2 apart, so x = 4, 6, 8 puts its centre at 6, and the near group at
    // -6, -4, -2 has its centre at -4.
    const Squad far = Deploy(Solider_Rifle_E, 3, {4, 0, 95});
    const Squad near = Deploy(Solider_Rifle_E, 3, {-6, 0, 75});
    const Squad army = Recruit(Solider_Rifle_F, 10);
    std::vector<Vec3> targets;
    std::vector<std::string> ending;
    Gameplay().OnPlayerUnitsStartedAttacking.AddListener(&owner, [&](const UnitClusterVo& cluster) {
        targets.push_back(cluster.clusterCenter);
        // Holds at the start of both attacks: the far group is not hurt before its own turn has
        // come.
        EXPECT_EQ(HealthLost(far[0]), 0);
    });
    // Three signals write to one list, which fixes their order as well as their number.
    Gameplay().OnCombatDone.AddListener(&owner, [&](bool hasWon) { ending.push_back(hasWon ? "won" : "lost"); });
    Gameplay().OnCombatFinishStatistics.AddListener(&owner, [&](const GameplaySignals::CombatStatisticsArgs& stats) {
        ending.push_back("statistics");
        EXPECT_EQ(stats.deadEnemyUnitCount, 6);
        EXPECT_EQ(stats.deadPlayerUnitCount, 10 - CountLiving(army));
    });
    Gameplay().OnAllEnemyUnitsAreDead.AddListener(&owner, [&] { ending.push_back("cleared"); });

    // Takes the player's own way into battle: stand in the charge area, wait for the button and
    // tap it.
    Teleport(Area("ChargeArea", InteractableType::CHARGE_AREA));
    game->Run(1);
    ASSERT_TRUE(game->Tap("ChargeButton"));
    game->Run(1);
    EXPECT_EQ(game->Status(), GameStatus::ON_COMBAT);
    // Friendly units collide with each other only during combat; the same check after the battle
    // expects the opposite.
    EXPECT_TRUE(Layers::Meet("Friendly", "Friendly"));
    EXPECT_TRUE(game->Player()->Aura()->IsActiveAndEnabled());
    Gameplay().StartCombat.Dispatch();  // A second charge leaves this one alone.
    // Waits for the first ending only. The other two must have come by the end of that same frame
    // for the list below to match.
    ASSERT_TRUE(game->RunUntil([&] { return !ending.empty(); }, 60));

    ASSERT_EQ(targets.size(), 2u);
    EXPECT_LT(Distance(targets[0], {-4, 0, 75}), 0.01f);
    EXPECT_LT(Distance(targets[1], {6, 0, 95}), 0.01f);
    EXPECT_THAT(ending, ElementsAre("won", "statistics", "cleared"));
    // The second StartCombat was ignored, so one battle is counted and not two.
    EXPECT_EQ(game->Progress().combatCount, 1);
    EXPECT_EQ(game->Status(), GameStatus::ON_IDLE);
    EXPECT_FALSE(Layers::Meet("Friendly", "Friendly"));
    EXPECT_FALSE(game->Player()->Aura()->IsActiveAndEnabled());

    // The survivors stay, and the dead leave their tags.
    game->Run(0.5f);
    // Half a second after the end the bodies are still there, at least one of the far group; the
    // check after five more seconds finds them gone.
    const auto survivor = Units(Solider_Rifle_F).at(0);
    const Vec3 place = PositionOf(survivor);
    EXPECT_TRUE(IsOnField(far[0]) || IsOnField(far[1]) || IsOnField(far[2]));
    game->Run(5);
    EXPECT_LT(Distance(PositionOf(survivor), place), 0.1f);
    // Survivors stand where the battle left them and are not put back on the stack.
    EXPECT_TRUE(game->Get<IUnitStackModel>().GetAllUnits().empty());
    EXPECT_TRUE(std::ranges::none_of(far, [&](const auto& unit) { return IsOnField(unit); }));
    // Each fallen enemy leaves one yellow tag and each fallen soldier a grey one.
    EXPECT_EQ(GroundedTags(CurrencyType::DOG_TAG_YELLOW), 6u);
    EXPECT_EQ(GroundedTags(CurrencyType::DOG_TAG_GREY), 10u - CountLiving(army));
}

TEST_F(Battle, OfTwoClustersEquallyNearTheArmyTheEarlierInTheReportIsAttackedFirst) {
    // A single soldier makes the army's position his own, and each cluster has one man and so lies
    // exactly where he stands.
    const Squad army = Recruit(Solider_Rifle_F, 1);
    game->Run(1);
    const Vec3 post = PositionOf(army[0]);
    Deploy(Solider_Rifle_E, 1, post + Vec3{10, 0, 30});
    Deploy(Solider_Rifle_E, 1, post + Vec3{-10, 0, 30});
    // Asks the game for its order instead of assuming that it follows the order of deployment.
    const std::vector<UnitClusterVo> reported = Clusters();
    ASSERT_EQ(reported.size(), 2u);
    // Ten to either side of where he stands the sums are exact, so the two distances are equal to the last bit.
    ASSERT_EQ(Distance(post, reported[0].clusterCenter), Distance(post, reported[1].clusterCenter));
    std::vector<Vec3> targets;
    Gameplay().OnPlayerUnitsStartedAttacking.AddListener(
        &owner, [&](const UnitClusterVo& cluster) { targets.push_back(cluster.clusterCenter); });

    Charge();
    ASSERT_TRUE(game->RunUntil([&] { return !targets.empty(); }, 1));
    EXPECT_LT(Distance(targets[0], reported[0].clusterCenter), 0.01f);
}

TEST_F(Battle, AfterALossTheEnemyWalksBackAndHisLastManCanBeBeatenByTheNextCharge) {
    const Squad enemies = Deploy(Solider_Rifle_E, 4, {-3, 0, 80});
    const Vec3 post = PositionOf(enemies[0]);
    const Squad army = Recruit(Solider_Rifle_F, 1);
    Charge();
    // Waits until the enemy has really left his post, since the walk back would otherwise prove
    // nothing. Killing the only soldier then loses the battle, while one enemy is left alive.
    ASSERT_TRUE(game->RunUntil([&] { return Distance(PositionOf(enemies[0]), post) > 1; }, 20));
    Kill({enemies[1], enemies[2], enemies[3], army[0]});
    EXPECT_EQ(AwaitOutcome(1), false);

    game->Run(5);
    // He must be back within 0.15 of his place and face the player's side again.
    EXPECT_LT(Distance(PositionOf(enemies[0]), post), 0.15f);
    EXPECT_LT(Angle(enemies[0]->gameObjectRef->Forward(), -kForward), 1);

    Recruit(Solider_Rifle_F, 3);
    Charge();
    EXPECT_EQ(AwaitOutcome(), true);
}

TEST_F(Battle, QuittingInABattleRestoresTheBaseAsItWasBeforeTheCharge) {
    const Squad army = Recruit(Solider_Rifle_F, 3);
    // Enemies that cannot die keep the battle going until the quit.
    MakeInvulnerable(Deploy(Solider_Rifle_E, 2, {0, 0, 80}));
    Charge();
    game->Run(1);
    Kill({army[0]});
    ASSERT_EQ(game->Status(), GameStatus::ON_COMBAT);

    QuitAndBoot();
    // A restart goes back to the state before the charge: the soldier killed in battle is alive
    // and on the stack again, and the battle is not counted.
    EXPECT_EQ(game->Status(), GameStatus::ON_IDLE);
    EXPECT_EQ(Units(Solider_Rifle_F).size(), 3u);
    EXPECT_EQ(game->Get<IUnitStackModel>().GetAllUnits().at(0).units.size(), 3u);
    EXPECT_EQ(game->Progress().combatCount, 0);
}

TEST_F(Battle, ABattleThatCannotBeFoughtEndsAsLost) {
    const Squad enemies = Deploy(Solider_Rifle_E, 2, {0, 0, 80});
    Charge();
    EXPECT_EQ(AwaitOutcome(0.1f), false) << "no army";

    Kill(Recruit(Tank_1_F, 1));
    // After 1.5 seconds the dead tank is still on the stack, so the stack is not empty but has
    // nobody who could fight.
    game->Run(1.5f);
    Charge();
    EXPECT_EQ(AwaitOutcome(0.1f), false) << "only a wreck on the stack";

    for (const auto& enemy : enemies) enemy->shouldBeConsideredInCluster = false;
    // Adds nobody, but Deploy still announces the section, so the enemies are looked at again with
    // their changed flag.
    Deploy(Solider_Rifle_E, 0, kZero);
    Recruit(Solider_Rifle_F, 2);
    Charge();
    EXPECT_EQ(AwaitOutcome(0.1f), false) << "enemies in no cluster";
}

TEST_F(Battle, TheOutlineWrapsTheLivingClustersAndGoesWithTheLast) {
    const Squad left = Deploy(Solider_Rifle_E, 3, {-12, 0, 80});
    const Squad right = Deploy(Solider_Rifle_E, 3, {8, 0, 80});
    Recruit(Solider_Rifle_F, 2);
    auto* marks = game->Level()->GetContextView()->GetInChildren<UnitCluster>();
    const auto reach = [&] {
        // Gives the leftmost and rightmost points of the outline. It may be asked only while the
        // outline has points, as the minimum of an empty range is undefined.
        return std::ranges::minmax(marks->lineRenderer->positions, {}, [](Vec3 p) { return p.x; });
    };

    ASSERT_EQ(Clusters().size(), 2u);
    // The outline keeps 2 clear of the outermost men: they stand at x = -12 and x = 12, which
    // gives -14 and 14.
    EXPECT_NEAR(reach().min.x, -14, 0.01f);
    EXPECT_NEAR(reach().max.x, 14, 0.01f);

    Kill(left);
    game->RunFrame();
    // Only the right group is left. Its first man stands at x = 8, so the outline now begins at 6,
    // one frame after the deaths.
    EXPECT_NEAR(reach().min.x, 6, 0.01f);
    ASSERT_EQ(Clusters().size(), 1u);
    EXPECT_EQ(Clusters()[0].soliders.size(), 3u);

    // Too few to count as a group: the outline goes with the group.
    marks->minPointPerCluster = 4;
    EXPECT_TRUE(Clusters().empty());
    EXPECT_FALSE(marks->lineRenderer->IsActiveAndEnabled());
    EXPECT_FALSE(marks->polygonShape->IsActiveAndEnabled());
    // The same three men count as a group again, so the outline must also come back after it has
    // been hidden.
    marks->minPointPerCluster = 1;
    ASSERT_EQ(Clusters().size(), 1u);
    EXPECT_TRUE(marks->lineRenderer->IsActiveAndEnabled());

    Kill(right);
    game->RunFrame();
    EXPECT_TRUE(Clusters().empty());
    EXPECT_FALSE(marks->lineRenderer->IsActiveAndEnabled());
    EXPECT_FALSE(marks->polygonShape->IsActiveAndEnabled());
}

TEST_F(Battle, StackedSoldiersReturnToTheirPlacesAndGetTheNewWeapon) {
    Deploy(Solider_Rifle_E, 1, {0, 0, 80});
    const auto rifleman = Recruit(Solider_Rifle_F, 1, WeaponType::MAUSER_RIFLE)[0];
    const auto gunner = Recruit(Solider_Rifle_F, 1, WeaponType::AK)[0];
    game->Run(1);
    const Vec3 place = PositionOf(gunner);
    // Pushes the gunner off his place, to which he has to walk back within three seconds.
    gunner->gameObjectRef->SetPosition(place + Vec3{3, 0, -3});
    game->Run(3);
    EXPECT_LT(Distance(PositionOf(gunner), place), 0.15f);

    // The upgrade turns the AK into a flamethrower but leaves the man with the Mauser rifle as he
    // is.
    SetLevel("AmmoBuilding", 3);
    EXPECT_EQ(rifleman->weaponType, WeaponType::MAUSER_RIFLE);
    EXPECT_EQ(gunner->weaponType, WeaponType::FLAMETHROWER);

    // He was added to the field without being put on a stack, so the command removes him and
    // spares the gunner.
    const auto straggler = AddUnit(Solider_Rifle_F, {5, 0, 40});
    RunCommand<ClearFriendlyNonStackCombatUnitsCommand>();
    EXPECT_FALSE(IsOnField(straggler));
    EXPECT_TRUE(IsOnField(gunner));
}

TEST_F(Battle, ATankThatDiedOnTheStackPassesNoOrdersToTheNextUserOfItsObject) {
    const auto fallen = Recruit(Tank_1_F, 1)[0];
    Kill({fallen});
    // Long enough for the dead tank to leave the field; Respawn throws if it is still there.
    game->Run(5.1f);
    const Vec3 place{5, 0, 70};
    const auto heir = Respawn(fallen, place);

    // This command moves units that belong to a stack. The heir uses the fallen tank's object but
    // stands on no stack, so he must stay where he was put.
    RunCommand<TeleportStackedUnitsToCorrectPositionsCommand>();
    game->Run(3);
    EXPECT_LT(Distance(PositionOf(heir), place), 0.1f);
}

TEST_F(Battle, AHelicopterAttacksTheNearestClusterWithoutACharge) {
    const Squad far = Deploy(Solider_Rifle_E, 3, {0, 0, 130});
    // Six men from x = -5 on have their centre at x = 0, so both groups lie straight ahead and
    // differ only in how far away they are.
    const Squad near = Deploy(Solider_Rifle_E, 6, {-5, 0, 85});
    AddUnit(Helicopter_1_F, {0, 12, 40});

    EXPECT_TRUE(game->RunUntil([&] { return CountLiving(near) == 0; }, 40));
    EXPECT_EQ(CountLiving(far), 3);
    EXPECT_EQ(game->Progress().killedEnemyUnitCount, 6);
}

TEST_F(Battle, TheMortarShellsTheClusterUnderAttackAndAMineHurtsTheArmy) {
    SetLevel("Tent1", 1);
    SetLevel("Mortar1", 1);
    const Squad enemies = Deploy(Soldier_Big_E, 2, {0, 0, 140});
    const auto soldier = Recruit(Solider_Rifle_F, 1)[0];
    // Placed after the recruiting, because it lies 8 ahead of where the soldier actually stands.
    // It cannot be targeted, so he walks into it instead of shooting it.
    const auto mine = Deploy(Unit_Static_Mine, 1, PositionOf(soldier) + kForward * 8.f)[0];
    mine->canBeTargeted = false;
    Charge();

    ASSERT_TRUE(game->RunUntil([&] { return HealthLost(enemies[0]) > 0; }, 14));
    // The enemies stand at z = 140, so at the first hit the soldier is still more than 15 away.
    EXPECT_LT(PositionOf(soldier).z, 125) << "it was not the rifle";
    // The two stand 2 apart and lose the same health, so one blast reaches both.
    EXPECT_EQ(HealthLost(enemies[1]), HealthLost(enemies[0]));
    EXPECT_EQ(HealthLost(soldier), soldier->unitStatsVo->maxHealth / 2);
}

TEST_F(Battle, AnArmyBreaksThroughTheGateOfTheWalledCampAndClearsItsTowers) {
    SwitchToLevel(2);
    // The camp is in the third section of the level, so two sections are skipped.
    SkipSection();
    SkipSection();
    const auto gate = Units(Unit_Static_Gate_1).at(0);
    // With an army that cannot die, the result depends only on whether it finds its way through
    // the gate and to all its targets.
    MakeInvulnerable(Recruit(Solider_Rifle_F, 16, WeaponType::AK));
    MakeInvulnerable(Recruit(Tank_1_F, 2));
    Charge();

    EXPECT_EQ(AwaitOutcome(120), true);
    EXPECT_TRUE(gate->unitStatsVo->isDead());
    EXPECT_EQ(game->Progress().killedEnemyUnitCount, game->Progress().enemyUnitCount);
}

/// A medic tent with three stretchers, and five soldiers on the stack.
class Medics : public Battle {
protected:
    // Does not call the base version, because the level has to be switched between starting the
    // game and clearing the field.
    void SetUp() override {
        Boot();
        SwitchToLevel(2);
        ClearTheField();
        Deploy(Solider_Rifle_E, 1, {0, 0, 100});
        SetLevel("Tent1", 1);
        SetLevel("MedicTent", 1);
        army = Recruit(Solider_Rifle_F, 5);
        // After four seconds of charge the soldiers are off the stack, so whoever falls in a test
        // falls on the way.
        Charge();
        game->Run(4);
    }

    // Looks the building up at each call, so it also finds the new one after a restart. A
    // reference kept from before would belong to the game that has quit.
    MedicTentHqBuildingMono& Tent() const {
        return *game->Building("MedicTent")->gameObjectRef->Require<MedicTentHqBuildingMono>();
    }
    const std::vector<std::string>& Patients() const { return Tent().medicTentVo->woundedSoldierList; }

    Squad army;
};

TEST_F(Medics, CarryTheMarkedWoundedToTheTentWhereARestartFindsThem) {
    Kill(army);
    EXPECT_EQ(AwaitOutcome(1), false);
    // Five have fallen but the tent has three stretchers, so only three are marked to be fetched.
    EXPECT_EQ(Tent().pendingCount, 3);
    game->Run(3);
    SetLevel("MedicTent", 2);  // A new crew does not call the others off.

    ASSERT_TRUE(game->RunUntil([&] { return Patients().size() == 3; }, 60));
    game->Run(2);
    // The order of arrival is open, so the ids are compared as a set. The first in the list must
    // then lie in the first place.
    EXPECT_THAT(Patients(), testing::UnorderedElementsAre(army[0]->id, army[1]->id, army[2]->id));
    EXPECT_EQ(Tent().pendingCount, 0);
    EXPECT_EQ(Tent().woundedSoldiersText->text, "3");
    const auto first = *std::ranges::find(army, Patients()[0], &UnitVo::id);
    EXPECT_LT(Distance(PositionOf(first), Tent().GetWoundedSoliderPosition(0)), 0.01f);
    // A fallen soldier who was not marked is removed like any other.
    EXPECT_FALSE(IsOnField(army[3]));
    Teleport(Tent().Object()->Position() - kForward * 6.f);
    game->Run(1);
    Shot("medic_tent");

    QuitAndBoot();
    EXPECT_EQ(Patients().size(), 3u);
    EXPECT_EQ(Tent().woundedSoldiersText->text, "3");
}

TEST_F(Medics, StopWorkWhenTheBattleIsWon) {
    Kill({army[0], army[1]});
    game->Run(1);
    // Ends the battle while the crews are still on their way, so nobody may arrive in the next 20
    // seconds and all stretchers must be free.
    KillAllEnemies();
    EXPECT_EQ(AwaitOutcome(1), true);
    game->Run(20);
    EXPECT_TRUE(Patients().empty());
    EXPECT_EQ(Tent().AvailableSlotCount(), 3);
}

// What the tent shows when a battle is won: its pad falls to 0 wherever the player is, and the crews stop where they
// stand until the section ends; but no fallen soldier is left lying in the tent, on a stretcher or on the field as if
// he were still to be brought back and returned.
TEST_F(Medics, AWonBattleGivesUpTheFallenAndLeavesNoneLyingAboutTheTent) {
    const Squad enemies = Units(Solider_Rifle_E);
    // Neither side can lose its last man by chance, so the battle lasts until the fallen are where
    // the test needs them.
    MakeInvulnerable(enemies);
    MakeInvulnerable({army[3], army[4]});
    Kill({army[0]});
    ASSERT_TRUE(game->RunUntil([&] { return Patients().size() == 1; }, 40));
    EXPECT_EQ(Tent().woundedSoldiersText->text, "1");
    Kill({army[1], army[2]});
    // A FakeChild on the soldier's object shows that he is lying on a stretcher at this moment.
    const auto isCarried = [&] { return army[1]->gameObjectRef->Get<FakeChild>() != nullptr; };
    ASSERT_TRUE(game->RunUntil(isCarried, 20)) << "one on a stretcher, one waiting on the field";

    // The protection is lifted before the kill, so that the battle can be won now, with one fallen
    // man in the tent, one on a stretcher and one on the field.
    for (const auto& enemy : enemies) enemy->unitStatsVo->isGod = false;
    KillAllEnemies();
    ASSERT_EQ(AwaitOutcome(1), true);
    EXPECT_EQ(Tent().woundedSoldiersText->text, "0");
    const auto crew = Units(Solider_LifeSaver_F).at(0)->gameObjectRef;
    const Vec3 stop = crew->Position();
    game->Run(20);
    EXPECT_LT(Distance(crew->Position(), stop), 0.01f);
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(IsOnField(army[i])) << "fallen soldier " << i;

    // Standing where healed soldiers are handed out brings nobody back: only the two protected men
    // are alive.
    Teleport(Area("MedicTent", InteractableType::MEDIC_TENT_GET_SOLDIERS));
    game->Run(2);
    EXPECT_EQ(CountLiving(army), 2);
    QuitAndBoot();
    EXPECT_TRUE(Patients().empty()) << "a restart brings none of them back";
}

TEST_F(Medics, StartAfreshInANewSection) {
    Kill(army);
    game->Run(1);
    // The survivors of an earlier battle, and a tank on its stack.
    AddUnit(Solider_Rifle_F, {6, 0, 60});
    Recruit(Tank_1_F, 1);
    std::vector<std::string> friends;
    // Takes the names while the section is being loaded, so that the list shows what was cleared
    // away before anything new appears.
    game->Get<LevelSignals>().OnNewSectionLoaded.AddOnce(&owner, [&] {
        for (const auto& unit : game->Get<IRuntimeUnitModel>().AllUnits())
            if (unit->team == kPlayerTeam) friends.push_back(unit->name);
    });
    // The crew is counted before the section changes. They and the player are the only friends
    // allowed to stay; the fallen, the survivor and the tank all have to go.
    std::vector<std::string> staying(Units(Solider_LifeSaver_F).size(), "Stretcher crew");
    staying.push_back("Player");
    SkipSection();
    EXPECT_THAT(friends, testing::UnorderedElementsAreArray(staying));
    game->Run(20);
    EXPECT_EQ(Tent().AvailableSlotCount(), 3);

    // The crews must also work again: a soldier who falls in the new section is brought in within
    // 30 seconds.
    army = Recruit(Solider_Rifle_F, 1);
    Charge();
    game->Run(2);
    Kill(army);
    EXPECT_TRUE(game->RunUntil([&] { return Patients().size() == 1; }, 30));
}

}  // namespace
}  // namespace fb
