/*
 * Places pooled buildings on a spare site, binds each to a cloned record and checks what it shows:
 * level roots, pads, counters, timers and animations. Build instantiates the prefab, runs its pool
 * callback and then binds the record; from there a test edits the record and calls
 * OnUnitVoUpdated, usually through Upgrade, to make the building catch up. Purse counters and
 * countdowns follow without that call, the latter as frames run. The collision test is the
 * exception and walks the player around the placed base itself.
 */
#include <limits>

#include "engine/render/markings.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/ui/text.h"
#include "game/core/models/runtime_hq_model.h"
#include "game/economy/displays/hq_building_unlock_at_level_progress.h"
#include "game/entities/buildings/airport_hq_building_mono.h"
#include "game/entities/buildings/ammo_hq_building_mono.h"
#include "game/entities/buildings/basic_building.h"
#include "game/entities/buildings/medic_tent_hq_building_mono.h"
#include "game/entities/buildings/mount_hq_building_mono.h"
#include "game/entities/buildings/nuke_hq_building_mono.h"
#include "game/entities/buildings/statue_building_mono.h"
#include "game/entities/buildings/storage_hq_building_mono.h"
#include "game/entities/buildings/unit_stacking_hq_building_mono.h"
#include "services/hooks/rewards.h"
#include "tests/support/game_test.h"

namespace fb {
namespace {

constexpr CurrencyType kGrey = CurrencyType::DOG_TAG_GREY;

/// Shows copies of the base's records on buildings of its own, which no rule or updater touches.
class Buildings : public GameTest {
protected:
    // Visibility is forced on because a building whose record is not visible shows no level root
    // at all.
    std::shared_ptr<HqBuildingVo> Record(std::string_view name, int level) {
        auto record = EntityVoExt::CloneNewInstance(game->Building(name));
        record->buildingStatsVo->buildingLevel = level;
        record->buildingStatsVo->shouldBeVisible = true;
        return record;
    }

    // T is the component that the prefab must carry. The pool callback comes before SetVo, so the
    // record is bound to a building that has already been prepared for use.
    template <class T = BaseHqBuildingMono>
    T* Build(std::string_view name, int level) {
        const auto record = Record(name, level);
        const SceneObject* prefab = Templates::Load("Pooled/" + PoolName(record->poolKey));
        T* building = prefab->Instantiate(nullptr, kSite, kNoRotation)->Require<T>();
        building->OnGetFromPool();
        building->SetVo(record);
        return building;
    }

    // Changing the number alone shows nothing; the update call makes the building read it. The
    // level is not checked here, so tests can pass ones that do not exist, such as 99 or -1.
    static void Upgrade(BaseHqBuildingMono* building, int level) {
        building->GetHqBuildingVo()->buildingStatsVo->buildingLevel = level;
        building->OnUnitVoUpdated();
    }

    // Returns every active root and not just the first, so that two levels shown at once fail a
    // comparison as surely as none.
    static std::vector<int> ShownRoots(const BaseHqBuildingMono* building) {
        std::vector<int> shown;
        for (int i = 0; i < std::ssize(building->levelVisualRoots); ++i)
            if (building->levelVisualRoots[i]->IsActive()) shown.push_back(i);
        return shown;
    }

    static int CountActive(const std::vector<Handle<SceneObject>>& objects) {
        return static_cast<int>(std::ranges::count_if(objects, [](const auto& each) { return each->IsActive(); }));
    }

    static inline const Vec3 kSite{100, 0, 50};
};

TEST_F(Buildings, EveryLevelThatCanBeBoughtHasItsOwnPadAwayFromTheLast) {
    // Iterates over a copy of the list, so creating buildings inside the loop cannot disturb the
    // iteration.
    for (const auto& placed : std::vector(game->Get<IRuntimeHqModel>().AllHqBuildings())) {
        if (placed->buildingType == BuildingType::STATUE_BUILDING) continue;
        BaseHqBuildingMono* building = Build(placed->name, 0);
        // The airport is checked from level 1 on, the others from level 0.
        const int first = placed->buildingType == BuildingType::AIRPORT_BUILDING ? 1 : 0;
        Vec3 lastPad = kZero;
        for (int level = first; level < placed->buildingStatsVo->buildingMaxLevel; ++level) {
            SCOPED_TRACE(fmt::format("{} at level {}", placed->name, level));
            Upgrade(building, level);
            const SceneObject* pad = GameSession::AreaOf(building->Object(), InteractableType::UPGRADE_AREA);
            const Price* price = building->GetHqBuildingVo()->buildingStatsVo->GetNextLevelPrices();
            // A pad and a next price must come together or not at all. This has to stop the test,
            // because the price is dereferenced below once a pad was found.
            ASSERT_EQ(pad != nullptr, price != nullptr);
            if (!pad) continue;
            EXPECT_EQ(pad->GetInChildren<Text>()->text, std::to_string(price->at(0).amount));
            // The exchange stores the new position and yields the previous one. On the first round
            // that is the origin, about 112 units from kSite, so only later rounds really compare
            // two pads.
            EXPECT_GT(Distance(std::exchange(lastPad, pad->Position()), pad->Position()), 2.5f);
        }
    }
}

TEST_F(Buildings, ShowTheNearestRootAndCelebrateOnlyANewOne) {
    BaseHqBuildingMono* tent = Build("Tent1", 1);
    const auto isCelebrating = [&](int level) {
        return tent->levelVisualRoots[level]->Find("Confetti")->Require<ParticleSystem>()->IsPlaying();
    };
    EXPECT_EQ(ShownRoots(tent), std::vector{1});
    EXPECT_FALSE(isCelebrating(1));
    // Neither binding a record nor an update at an unchanged level counts as reaching a new level.
    tent->OnUnitVoUpdated();
    EXPECT_FALSE(isCelebrating(1));

    Upgrade(tent, 2);
    // A further update at the same level must not cut short the confetti that has just started.
    tent->OnUnitVoUpdated();
    EXPECT_TRUE(isCelebrating(2));
    const SceneObject* body = tent->levelVisualRoots[2]->Find("Body");
    game->Run(0.45f);
    // The body hops: it is about 3 units up after 0.45 seconds and has to be back on the ground,
    // unturned, by 1.05 seconds.
    EXPECT_NEAR(body->Position().y, 3, 0.05f);
    game->Run(0.6f);
    EXPECT_NEAR(body->Position().y, 0, 1e-4f);
    EXPECT_LT(Angle(body->Rotation(), kNoRotation), 0.1f);

    // Levels outside the range fall back to the nearest root, 99 to the last one, 3, and -1 to the
    // first, 0.
    Upgrade(tent, 99);
    EXPECT_EQ(ShownRoots(tent), std::vector{3});
    Upgrade(tent, -1);
    EXPECT_EQ(ShownRoots(tent), std::vector{0});
    tent->GetHqBuildingVo()->buildingStatsVo->shouldBeVisible = false;
    tent->OnUnitVoUpdated();
    EXPECT_TRUE(ShownRoots(tent).empty());

    EXPECT_THROW(tent->SetVo(Record("Airport", 0)), std::invalid_argument);
    EXPECT_THROW(tent->TakeDamage(1), std::logic_error);
}

TEST_F(Buildings, APadFollowsThePurseOfItsCurrentRecordAndShowsItsLock) {
    BaseHqBuildingMono* tent = Build("Tent1", 0);
    // Kept so that it can be paid into after the record is replaced; a pad still listening to it
    // would react to that tag.
    const auto oldPurse = tent->GetHqBuildingVo()->currencyVo;
    const auto record = Record("Tent1", 0);
    // Index 1 holds the price of going from level 0 to level 1. It is set before SetVo so that the
    // pad counts against it from the start.
    record->buildingStatsVo->levelPrices[1] = {{kGrey, 10}};
    tent->SetVo(record);

    const SceneObject* pad = tent->Object()->Find("Level0/Pad");
    const Rectangle* gauge = pad->FindDescendant("Gauge")->Require<Rectangle>();
    record->currencyVo->AddCurrency(kGrey, 4, CurrencySource::CHEAT);
    oldPurse->AddCurrency(kGrey, 1, CurrencySource::CHEAT);
    // Four of ten are paid, which leaves 6. The tag in the old purse must not bring it to 5.
    EXPECT_EQ(pad->GetInChildren<Text>()->text, "6");
    // The fill start is measured from the middle of the gauge, so half a height is added to get
    // the paid share, 4 / 10 = 0.4.
    EXPECT_NEAR(gauge->fillStart.y / gauge->height + 0.5f, 0.4f, 1e-5f);

    auto* lock = pad->Require<HqBuildingUnlockAtLevelProgress>();
    record->buildingStatsVo->shouldBeUnlocked = false;
    // The flag is changed first and UpdateVisuals called after it; the upgrade area goes away with
    // the lock and comes back without it.
    lock->UpdateVisuals("Rank5");
    EXPECT_EQ(lock->rankMesh->material.picture.name, "Rank5");
    EXPECT_FALSE(GameSession::AreaOf(pad, InteractableType::UPGRADE_AREA));
    record->buildingStatsVo->shouldBeUnlocked = true;
    lock->UpdateVisuals("Rank5");
    EXPECT_TRUE(GameSession::AreaOf(pad, InteractableType::UPGRADE_AREA));
}

TEST_F(Buildings, StopThePlayerButLeaveTheMiddleOfTheBaseOpen) {
    SetLevel("Tent1", 1);
    const Vec3 tent = game->Building("Tent1")->gameObjectRef->Position();
    game->Run(8);
    Teleport(tent + kForward * 4.f);
    EXPECT_FALSE(game->WalkTo(tent, 2));
    // The tent stops the player two units from its middle, on the side he came from.
    EXPECT_NEAR(game->PlayerPosition().z, tent.z + 2, 0.1f);

    const Vec3 stand = game->Building("RankArea")->gameObjectRef->Position();
    // The path leads straight across the rank area, from two units before its middle to four
    // beyond.
    Teleport(stand - kForward * 2.f);
    EXPECT_TRUE(game->WalkTo(stand + kForward * 4.f, 3));
}

TEST_F(Buildings, AMagnetDoesNotOutlastItsLevel) {
    // The flag is static and so shared by all buildings. It affects the collider when a record is
    // bound, which is why switching it off is followed by a new SetVo.
    MagnetReward::isRewarding = true;
    auto* dispenser = Build<BasicBuilding>("Dispenser", 0);
    EXPECT_EQ(dispenser->coinBoxCollider->Size(), dispenser->OriginalBoxColliderSize * 10.f);
    MagnetReward::isRewarding = false;
    dispenser->SetVo(Record("Dispenser", 0));
    EXPECT_EQ(dispenser->coinBoxCollider->Size(), dispenser->OriginalBoxColliderSize);
}

TEST_F(Buildings, ThePressMakesTwoPiecesOfEachTagUntilItsShelfIsFull) {
    auto* factory = Build<AmmoHqBuildingMono>("AmmoBuilding", 0);
    const AmmoBuildingVo& stock = *factory->ammoBuildingVo;
    // Index 1 is the level reached below. Room for 5 is odd on purpose of the count: pieces come
    // in pairs, so at 4 the press still runs once more and ends at 6.
    factory->maxWeaponCapacity[1] = 5;
    factory->maxTagCapacity[1] = 6;
    Upgrade(factory, 1);
    EXPECT_EQ(factory->countText->text, "4 / 6");
    const Vec3 head = factory->press->LocalPosition();
    const Vec3 shelf = factory->ammoVisuals[0]->Object()->LocalPosition();

    game->Run(factory->weaponGenerateTime[1] + 0.1f);
    EXPECT_EQ(stock.buildingCurrency, 3);
    EXPECT_EQ(stock.buildingAmmoCount, 2);
    // Three presses in all turn 4 tags into 1 and 0 pieces into 6; the last tag stays because the
    // shelf is full.
    game->Run(10);
    EXPECT_EQ(stock.buildingCurrency, 1);
    EXPECT_EQ(stock.buildingAmmoCount, 6);
    // Both moving parts must return exactly to their rest positions, or they would drift with each
    // press.
    EXPECT_EQ(factory->press->LocalPosition(), head);
    EXPECT_EQ(factory->ammoVisuals[0]->Object()->LocalPosition(), shelf);

    // Nine more tags arrive where the level has room for 6, and no more than 6 may be visible.
    for (int i = 0; i < 9; ++i) factory->TempAddGreyTag({kZero, kNoRotation, kOne, true}, false);
    game->Run(0.2f);
    EXPECT_EQ(CountActive(factory->tagVisuals), 6);
    EXPECT_LT(Distance(factory->tagVisuals[5]->Position(), factory->stackPointB->Position() + kUp * 0.2f), 1e-3f);
}

TEST_F(Buildings, ThePressWorksFromASaveThatClaimsMoreTagsThanItHolds) {
    auto* factory = Build<AmmoHqBuildingMono>("AmmoBuilding", 0);
    AmmoBuildingVo& stock = *factory->ammoBuildingVo;
    Upgrade(factory, 1);
    // With the largest int as the claimed count, adding even one would overflow. A press still has
    // to take one tag and make two pieces.
    stock.buildingCurrency = std::numeric_limits<int>::max();
    stock.buildingAmmoCount = 0;
    game->Run(factory->weaponGenerateTime[1] + 0.1f);
    EXPECT_EQ(stock.buildingAmmoCount, 2);
    EXPECT_EQ(stock.buildingCurrency, std::numeric_limits<int>::max() - 1);
}

TEST_F(Buildings, TheAirportStartsWreckedAndLoadsItsBombsInOneSecond) {
    auto* airport = Build<AirportHqBuildingMono>("Airport", 1);
    AirportHqBuildingVo& state = *airport->airportHqBuildingVo;
    EXPECT_TRUE(airport->aircraftDamagedRoot->IsActiveInHierarchy());
    EXPECT_FALSE(airport->aircraftFullRoot->IsActive());
    // Fractions of a second are dropped, so 59.9 reads 00:59. Running a frame is enough to refresh
    // the text.
    for (const auto& [seconds, text] : {std::pair{125.f, "02:05"}, {59.9f, "00:59"}}) {
        state.planeRemainingTimeToRepair = seconds;
        game->RunFrame();
        EXPECT_EQ(airport->repairTimerLeft->text, text);
    }

    state.isPlaneDestroyed = false;
    state.bombCount = 2;
    // A quarter of the time is left, so the gauge of the third bomb, index 2, is filled to 0.75
    // while the fourth stays hidden.
    state.bombNextSpawnRemainingTime = state.bombSpawnTimePerItem / 4;
    airport->OnUnitVoUpdated();
    EXPECT_FLOAT_EQ(airport->bombProgressRenderers[2]->material.filling, 0.75f);
    EXPECT_FALSE(airport->bombProgressRenderers[3]->Object()->Parent()->IsActive());
    EXPECT_EQ(CountActive(airport->bombVisuals), 2);

    const Vec3 slot = airport->bombVisuals[1]->Position();
    // The call returns how long the animation lasts. Afterwards the bombs are hidden but back in
    // their slots, ready to be shown there again.
    game->Run(airport->PlayBombLoadAnimation());
    EXPECT_EQ(CountActive(airport->bombVisuals), 0);
    EXPECT_LT(Distance(airport->bombVisuals[1]->Position(), slot), 1e-3f);

    state.buildingStatsVo->shouldBeVisible = false;
    airport->OnUnitVoUpdated();
    EXPECT_FALSE(GameSession::AreaOf(airport->Object(), InteractableType::AIRPORT_ENTER_PLANE));
}

TEST_F(Buildings, TheSiloCountsDownAndBlinksUntilItIsFired) {
    auto* silo = Build<NukeHqBuildingMono>("NukeSilo", 1);
    const SceneObject* counter = silo->remainingCounter->Object();
    // A reference into the record, so assigning to it sets the silo's own timer.
    float& remaining = silo->nukeBuildingVo->remainingTimeToNextFire;
    silo->nukeBuildingVo->fireTimersInSeconds = {120, 120};
    // While this flag is false, the next update loads the timer of the current level, here 120
    // seconds.
    silo->nukeBuildingVo->hasSetLevelInitialValues = false;
    silo->OnUnitVoUpdated();
    EXPECT_EQ(remaining, 120);

    remaining = 0.01f;
    game->RunFrame();
    EXPECT_TRUE(silo->CanBeFired());
    // The frame outlasts the 0.01 seconds left, yet the text stops at zero and does not go
    // negative.
    EXPECT_EQ(silo->remainingCounter->text, "00:00");
    EXPECT_FALSE(counter->IsActive());
    game->Run(0.5f);
    EXPECT_TRUE(counter->IsActive());
    game->Run(0.4f);
    EXPECT_FALSE(counter->IsActive());

    silo->ResetFireTimerWithDelay(10);
    silo->OpenLid();
    silo->PushButton();
    game->Run(1.5f);
    EXPECT_TRUE(counter->IsActive());
    // 120 seconds plus the delay of 10 make 130; after 1.5 seconds 128.5 are left, shown as 02:08.
    EXPECT_EQ(silo->remainingCounter->text, "02:08");
    EXPECT_LT(Angle(silo->lidRoot->LocalRotation(), Euler(90, 0, 0)), 0.1f);
    EXPECT_EQ(silo->BigRedButton()->LocalPosition().y, 0);
}

TEST_F(Buildings, TheStatuesGrowPieceByPiece) {
    auto* statues = Build<StatueBuildingMono>("Statue", 0);
    const auto& first = statues->statueMeshesArray[0];
    const auto& second = statues->statueMeshesArray[1];
    // The combined mesh is a different object from the full one, so the two are compared by their
    // triangle count.
    const auto triangles = [](const MeshRenderer* of) { return of->mesh->Visible().GetGeometry().TriangleCount(); };

    // At level 6 the combined pieces already equal the whole first statue, but the full model
    // takes over only at level 7, when the second statue gets its first piece.
    Upgrade(statues, 6);
    EXPECT_FALSE(first.fullRoot->Object()->IsActive());
    EXPECT_EQ(triangles(first.combinedMeshHolder), triangles(first.fullRoot));
    EXPECT_LT(Distance(first.combinedMeshHolder->LocalBounds().max, first.fullRoot->LocalBounds().max), 1e-3f);

    for (int level : {7, 13}) {
        Upgrade(statues, level);
        EXPECT_TRUE(first.fullRoot->Object()->IsActive());
        EXPECT_FALSE(first.combinedMeshHolder->Object()->IsActive());
        EXPECT_EQ(triangles(second.combinedMeshHolder), triangles(second.piecesInOrder[0]));
    }
}

TEST_F(Buildings, TheStackMatCoversTheSlotsOfItsLevel) {
    auto* stack = Build<UnitStackingHqBuildingMono>("SoldierStack", 0);
    EXPECT_LT(Distance(stack->GetStandPointFor(10), kSite + Vec3(-1.8f, 0, -1.2f)), 1e-3f);
    const float oneRow = stack->rectangle->height;

    Upgrade(stack, 12);
    // Level 12 uses the last entry of the capacity table.
    EXPECT_EQ(CountActive(stack->dots), stack->unitStackBuildingVo->maxUnitCountLevels.back());
    // Five more rows at 1.2 each add 6 units of height, and the middle of the mat lies half of
    // that, 3 units, behind the site.
    EXPECT_NEAR(stack->rectangle->height, oneRow + 5 * 1.2f, 1e-3f);
    EXPECT_NEAR(stack->rectangle->Object()->Position().z, kSite.z - 3, 1e-3f);
    stack->UpdateAreaShader(0);
    EXPECT_FALSE(stack->rectangle->IsEnabled());
}

TEST_F(Buildings, TheMedicTentCountsItsFreeStretchers) {
    auto* tent = Build<MedicTentHqBuildingMono>("MedicTent", 2);
    tent->medicTentVo->woundedSoldierList = {"one"};
    tent->pendingCount = 2;
    tent->UpdateWoundedSoldiersText();
    // One wounded and two pending take three places and two are free, so level 2 has five. The
    // text counts only the wounded.
    EXPECT_EQ(tent->AvailableSlotCount(), 2);
    EXPECT_EQ(tent->woundedSoldiersText->Object()->Name(), "Count");
    EXPECT_EQ(tent->woundedSoldiersText->text, "1");
    // An index past the end gives the last of the five places, index 4.
    EXPECT_EQ(tent->GetWoundedSoliderPosition(99), tent->GetWoundedSoliderPosition(4));
}

TEST_F(Buildings, TheStorageBoxCountsGreyTagsAgainstItsLevel) {
    auto* box = Build<StorageHqBuildingMono>("StorageBox", 0);
    box->storageHqBuildingVo->maxCapacity = {2, 5};
    box->storageHqBuildingVo->currencyVo->AddCurrency(kGrey, 2, CurrencySource::CHEAT);
    // The text follows the purse directly, without an update call.
    EXPECT_EQ(box->inventoryCountText->text, "2 / 2");
    EXPECT_TRUE(box->IsCapacityFull());
    Upgrade(box, 1);
    EXPECT_EQ(box->inventoryCountText->text, "2 / 5");
    EXPECT_FALSE(box->IsCapacityFull());
}

TEST_F(Buildings, TheStableHidesItselfAndStillCountsItsPrice) {
    auto* stable = Build<MountHqBuildingMono>("MountBuilding", 0);
    EXPECT_FALSE(stable->Object()->IsActive());

    const SceneObject* till = stable->Object()->Find("Level0/[PurchaseHolder]");
    stable->mountBuildingVo->mountPricesPerLevel = {30};
    stable->mountBuildingVo->mountPurchaseCurrencyVo->AddCurrency(kGrey, 12, CurrencySource::CHEAT);
    // 30 minus 12 leaves 18, counted even though the whole stable is inactive.
    EXPECT_EQ(till->GetInChildren<Text>()->text, "18");
    stable->mountBuildingVo->isMountPresent = true;
    stable->OnUnitVoUpdated();
    EXPECT_FALSE(till->IsActive());
}

TEST_F(Buildings, TheUpgradeHintPulsesThePriceAndLeavesItAsItWas) {
    auto* factory = Build<AmmoHqBuildingMono>("AmmoBuilding", 1);
    const SceneObject* price = factory->levelVisualRoots[1]->FindDescendant("Price");
    const Vec3 rest = price->LocalScale();
    factory->ShowUpgradeHint();
    game->Run(0.5f);
    EXPECT_NEAR(price->LocalScale().x, rest.x + 0.75f, 0.05f);

    // Asked for again while the first pulse still has the price enlarged; that size must not be
    // taken for the resting scale, which has to be restored exactly.
    factory->ShowUpgradeHint();
    game->Run(3.1f);
    EXPECT_EQ(price->LocalScale(), rest);
}

}  // namespace
}  // namespace fb
