/*
 * Puts the player into the flag, charge and medic areas of the running game, or starts combat for
 * a mortar, and checks how the game answers. The cases set levels, ranks and units through the
 * helpers of EconomyTest, move him or dispatch a signal, and let game time pass before they look.
 * Results come from listeners that count into locals, from records and from the screen. Order
 * matters: whether enemies live and an army exists must be settled before the wait that is judged.
 */
#include "engine/render/markings.h"
#include "engine/ui/text.h"
#include "game/core/models/runtime_unit_model.h"
#include "game/core/records/runtime_level_data_vo.h"
#include "game/core/signals/level_signals.h"
#include "game/core/signals/projectile_signals.h"
#include "game/core/signals/tutorial_signals.h"
#include "game/entities/animation/flag_pole.h"
#include "game/entities/buildings/medic_tent_hq_building_mono.h"
#include "tests/game/economy/economy_test.h"

namespace fb {
namespace {

class EventAreas : public EconomyTest {
protected:
    // Looked up anew at each call, so no pointer is held while sections change; at(0) throws when
    // no such flag exists.
    FlagPole* Flag() const { return Units(PoolKey::Flag_Enemy_1).at(0)->gameObjectRef->Require<FlagPole>(); }
    Vec3 AtFlag() const { return Flag()->Object()->Position() - 1.2f * kForward; }
    void CaptureFlag() {
        // Read before the fight, since the wait below ends on a higher index together with the
        // idle status.
        const int section = game->Progress().currentSectionIndex;
        KillAllEnemies();
        Teleport(AtFlag());
        ASSERT_TRUE(game->RunUntil(
            [&] { return game->Progress().currentSectionIndex > section && game->Status() == GameStatus::ON_IDLE; },
            40));
        game->Run(1);
    }
    static bool ShowsChargeButton() { return GameSession::FindControl("ChargeButton"); }
};

TEST_F(EventAreas, AFlagIsCapturedOnceItsDefendersAreDeadAndKeepsItsProgressMeanwhile) {
    int completions = 0;
    game->Get<LevelSignals>().OnSectionComplete.AddListener(&owner, [&] { ++completions; });
    game->Player()->Stats().isGod = true;
    const auto defender = Units(PoolKey::Solider_Rifle_E).at(0);
    // With the defender kept alive, 3 s at the flag, longer than the roughly 2 s a capture takes,
    // must leave progress at 0.
    defender->unitStatsVo->isGod = true;
    StandAt(AtFlag(), 3);
    EXPECT_EQ(Flag()->AnimProgress(), 0);

    defender->unitStatsVo->isGod = false;
    KillAllEnemies();
    // He is still at the flag, so 1.2 s give about 0.6. The 2 s in the yard must neither add to
    // that nor take from it.
    game->Run(1.2f);
    StandAt(Yard(), 2);
    EXPECT_NEAR(Flag()->AnimProgress(), 0.6f, 0.05f);
    EXPECT_EQ(completions, 0);

    // The kept 0.6 and another 0.6 pass 1. Had the progress been lost, this stay would end near
    // 0.6 without a completion.
    StandAt(AtFlag(), 1.2f);
    EXPECT_EQ(completions, 1);
    game->Run(20);
    EXPECT_EQ(completions, 1);
}

TEST_F(EventAreas, HeWhoseBodyStandsInTheFlagsRingTakesIt) {
    int completions = 0;
    game->Get<LevelSignals>().OnSectionComplete.AddListener(&owner, [&] { ++completions; });
    KillAllEnemies();
    const SceneObject* area = GameSession::AreaOf(Flag()->Object(), InteractableType::ENEMY_FLAG);
    // The ring's near rim, not its centre, is what his middle covers, so his feet stay in front of
    // the ring.
    const Vec3 feet = WhereHeHides(area->Position() - area->Require<Disc>()->radius * kForward, kMiddleHeight);
    WalkAndStand(feet - 3.f * kForward, 0.1f);
    ASSERT_TRUE(game->WalkTo(feet, 5, 0.1f));
    EXPECT_TRUE(game->RunUntil([&] { return completions == 1; }, 4));
}

TEST_F(EventAreas, TheLastFlagWaitsForTheRankAndPointsToTheRankAreaOnce) {
    int hints = 0;
    game->Get<TutorialSignals>().ShowRankAreaTutorial.AddListener(&owner, [&] { ++hints; });
    while (!game->Progress().isThisLastSection()) ASSERT_NO_FATAL_FAILURE(CaptureFlag());
    KillAllEnemies();
    // Drops hints counted while the earlier flags were taken.
    hints = 0;
    for (int visit = 0; visit < 2; ++visit) {
        StandAt(Yard(), 0.5f);
        StandAt(AtFlag(), 3);
    }
    EXPECT_EQ(Flag()->AnimProgress(), 0);
    EXPECT_EQ(hints, 1);
    Shot("economy_last_flag");

    // The second visit left him at the flag, so the new rank alone must let the capture go on,
    // without a fresh entry.
    SetLevel("RankArea", 2);
    EXPECT_TRUE(game->RunUntil([&] { return game->Get<IPlayerModel>().currentLevelIndex() == 1; }, 20));
}

TEST_F(EventAreas, TheChargeButtonNeedsAnArmyAnEnemyAndAPlayerStandingStill) {
    const Vec3 area = Area("ChargeArea", CHARGE_AREA);
    WalkAndStand(area, 1);
    EXPECT_FALSE(ShowsChargeButton());
    SetLevel("Tent1", 1);
    game->Run(1);
    EXPECT_TRUE(ShowsChargeButton());
    Shot("economy_charge");

    // He keeps moving during this check; a tenth of a second is enough to hide the button.
    game->Steer(kRight);
    game->Run(0.1f);
    EXPECT_FALSE(ShowsChargeButton());
    game->WalkTo(area);
    game->Run(1);
    EXPECT_TRUE(ShowsChargeButton());

    KillAllEnemies();
    game->Run(1);
    EXPECT_FALSE(ShowsChargeButton());
}

TEST_F(EventAreas, TheMedicTentReturnsItsLastWoundedFirstAsFarAsTheStackHasRoom) {
    SwitchToLevel(1);
    SetRank(3);
    SetLevel("Tent1", 1);
    SetLevel("MedicTent", 1);
    game->Run(7);
    // Keeps the tent from adding soldiers, which would use up the two free places set below.
    RecordOf<SpawnerBuildingVo>("Tent1").entitiesToSpawn.at(1).spawnInterval = 1000;
    const int healthy = std::ssize(Stacked());
    RecordOf<UnitStackBuildingVo>("SoldierStack").maxUnitCountLevels = {healthy + 2};

    // He enters while nobody is wounded, so the patients added later must be noticed without
    // another entry.
    WalkAndStand(Area("MedicTent", MEDIC_TENT_GET_SOLDIERS), 0);

    auto& wounded = RecordOf<MedicTentVo>("MedicTent").woundedSoldierList;
    for (int i = 0; i < 3; ++i) {
        const auto unit = AddUnit(PoolKey::Solider_Rifle_F, Yard() + 2.f * i * kRight);
        unit->markedAsInjured = true;
        unit->gameObjectRef->Require<BaseUnitMono>()->TakeDamage(100000);
        wounded.push_back(unit->id);
    }
    // A copy, because the list behind the reference shrinks as soldiers return.
    const auto patients = wounded;
    auto* tent = ObjectOf("MedicTent")->Require<MedicTentHqBuildingMono>();
    // The ids were pushed straight into the record, so the label is refreshed by hand.
    tent->UpdateWoundedSoldiersText();
    ASSERT_EQ(tent->woundedSoldiersText->text, "3");

    game->Run(1);
    EXPECT_EQ(tent->woundedSoldiersText->text, "1");

    // Of patients 0, 1 and 2, the last two fill the free places: 2 goes first and lands at index
    // healthy, then 1, and 0 stays.
    EXPECT_EQ(wounded, std::vector{patients[0]});
    ASSERT_EQ(std::ssize(Stacked()), healthy + 2);
    const auto first = Stacked()[healthy];
    EXPECT_EQ(first->id, patients[2]);
    EXPECT_EQ(first->unitStatsVo->currentHealth(), first->unitStatsVo->maxHealth);
    EXPECT_FALSE(first->markedAsInjured);
}

TEST_F(EventAreas, BuiltMortarsShellTheClusterForAsLongAsTheArmyAttacksIt) {
    SwitchToLevel(2);
    SetRank(6);
    SetLevel("Tent1", 1);
    SetLevel("Mortar1", 1);
    game->Run(10);
    int shells = 0;
    // The comparison adds 1 for a mortar shell and 0 for any other projectile.
    game->Get<ProjectileSignals>().SpawnProjectile.AddListener(
        &owner, [&](const ProjectileSpawnArgsVo& shot) { shells += shot.weaponType == WeaponType::MORTAR; });

    GameplaySignals& signals = game->Get<GameplaySignals>();
    signals.StartCombat.Dispatch();
    ASSERT_TRUE(game->RunUntil([&] { return shells > 0; }, 20));
    EXPECT_EQ(shells, 1) << "the second mortar is not built";
    // Six seconds without another shell show that this signal ends the fire.
    signals.OnPlayerUnitsStoppedAttacking.Dispatch();
    game->Run(6);
    EXPECT_EQ(shells, 1);
}

}  // namespace
}  // namespace fb
