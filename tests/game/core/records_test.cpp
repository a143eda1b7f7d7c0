/*
 * Checks the records that hold the game's state on a bare engine: purses and the events they
 * raise, units and buildings, tags on the ground, clusters and the game status. The purse tests
 * collect handler calls as text in events, so that the order of the calls and the amounts seen
 * during each one are checked along with the end state.
 */
#include <gmock/gmock.h>

#include "game/core/config/game_status_data.h"
#include "game/core/records/combat_vos.h"
#include "game/core/records/hq_building_vos.h"
#include "game/core/records/runtime_level_data_vo.h"
#include "game/core/records/unit_vo.h"
#include "game/core/rules/currency_ext.h"
#include "game/core/signals/gameplay_signals.h"
#include "tests/support/engine_test.h"

namespace fb {
namespace {

using enum CurrencyType;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr CurrencySource kAnySource = CurrencySource::GROUND;

/// A pile whose next tag is always its own object.
class Pile : public Component, public ICurrencyStacker {
    SceneObject* GetNextCurrencySource(CurrencyType) override { return Object(); }
};

class Purse : public EngineTest {
protected:
    // Each handler reads the amount from the purse at the moment of the call, so the text shows
    // whether it was written before the event. Two watched purses share one list, which shows
    // their order.
    void Watch(CurrencyVo& watched) {
        watched.OnCurrencyAdd.Add(&owner, [this](CurrencyVo& from, CurrencyType type, const TransformVo& pose, auto) {
            events.push_back(
                fmt::format("add {} {}", from.GetCurrency(type), pose.isValid ? ToString(pose.position) : "-"));
        });
        watched.OnCurrencySpend.Add(&owner, [this](CurrencyVo& from, CurrencyType type, auto) {
            events.push_back(fmt::format("spend {}", from.GetCurrency(type)));
        });
    }
    static Pile* PileAt(Vec3 position) {
        SceneObject* object = SceneObject::Create("Pile");
        object->SetPosition(position);
        return object->Add<Pile>();
    }

    CurrencyVo purse;
    std::vector<std::string> events;
};

TEST_F(Purse, RaisesOneEventAUnitAfterWritingTheAmountAndNeverClamps) {
    Watch(purse);
    purse.AddCurrency(DOG_TAG_YELLOW, 2, kAnySource);
    purse.SpendCurrency(DOG_TAG_YELLOW, 3, kAnySource);
    purse.AddCurrency(DOG_TAG_GREY, -2, kAnySource);

    // Adding 2 writes the 2 first and then calls twice, hence "add 2" both times; spending 3
    // leaves 2 - 3 = -1 for all three calls. The negative addition changes the amount but raises
    // no event.
    EXPECT_THAT(events, ElementsAre("add 2 -", "add 2 -", "spend -1", "spend -1", "spend -1"));
    EXPECT_EQ(purse.currencies, (Price{{DOG_TAG_YELLOW, -1}, {DOG_TAG_GREY, -2}}));
}

TEST_F(Purse, CapacityCountsTagsOnlyAndPriceLinesAreTestedApart) {
    purse.totalCapacity = 150;
    purse.currencies = {{DOG_TAG_GREY, 100}, {DOG_TAG_YELLOW, 49}, {AMMO, 40}};
    purse.hasCapacity = true;
    // 100 + 49 = 149 tags are below 150, and the 40 of AMMO do not count; one more tag fills it.
    EXPECT_FALSE(purse.IsCapacityFull());
    purse.AddCurrency(DOG_TAG_YELLOW, 1, kAnySource);
    EXPECT_TRUE(purse.IsCapacityFull());
    purse.hasCapacity = false;
    EXPECT_FALSE(purse.IsCapacityFull());

    // Each price line is compared with the whole purse, so 100 grey twice passes with 100 in it,
    // while 51 yellow fails against 50.
    EXPECT_TRUE(purse.HasEnoughCurrency({{DOG_TAG_GREY, 100}, {DOG_TAG_GREY, 100}}));
    EXPECT_FALSE(purse.HasEnoughCurrency({{DOG_TAG_GREY, 1}, {DOG_TAG_YELLOW, 51}}));
}

TEST_F(Purse, ATransferArrivesBeforeItLeavesAndFliesOnlyBetweenTwoPiles) {
    CurrencyVo building;
    purse.SetCurrency(DOG_TAG_GREY, 5);
    purse.baseCurrencyStackerRef = PileAt({1, 2, 3});
    Watch(purse);
    Watch(building);

    // Without a pile at the receiver the result is false, yet the tag still changes hands: the
    // events show 1 there and 4 left here.
    EXPECT_FALSE(CurrencyExt::VisualTransaction(purse, building, DOG_TAG_GREY, 1, kAnySource));
    building.baseCurrencyStackerRef = PileAt(kZero);
    EXPECT_TRUE(CurrencyExt::VisualTransaction(purse, building, DOG_TAG_GREY, 1, kAnySource));

    // For a moment both sides hold the tag, so a handler of the receiver must not take the sum of
    // the two as final. The second add carries the place of the sender's pile.
    EXPECT_THAT(events, ElementsAre("add 1 -", "spend 4", "add 2 [1, 2, 3]", "spend 3"));
}

TEST_F(Purse, AnExchangeFliesTheYellowTagAwayAndBringsAGreyOne) {
    GameplaySignals signals;
    signals.DoCurrencyMoveAnimation.AddListener(&owner, [this](const auto& flight) {
        events.push_back(ToString(flight.start.position) + " to " + ToString(flight.finish.position));
    });
    purse.SetCurrency(DOG_TAG_YELLOW, 1);
    purse.baseCurrencyStackerRef = PileAt(kUp);
    Watch(purse);

    CurrencyExt::ExchangeTransaction(purse, {kRight, kNoRotation, kOne, true}, {kForward, kNoRotation, kOne, true},
                                     signals);

    EXPECT_THAT(events, ElementsAre("[0, 1, 0] to [1, 0, 0]", "spend 0", "add 1 [0, 0, 1]"));
    EXPECT_EQ(purse.currencies, (Price{{DOG_TAG_YELLOW, 0}, {DOG_TAG_GREY, 1}}));
}

using EntityRecords = EngineTest;

TEST_F(EntityRecords, HealthStaysWithinItsBounds) {
    UnitStatsVo stats;
    stats.SetHealth(5);
    stats.ApplyHealthLevel(0);
    EXPECT_EQ(stats.healthRatio(), 5);

    stats.healthLevels = {10, 20, 30};
    stats.ApplyHealthLevel(7);
    stats.Heal(100);
    stats.isGod = true;
    stats.ApplyDamage(1000);
    // Level 7 lies beyond the table and takes its last entry, 30; healing by 100 stops there, and
    // the god flag blocks the damage.
    EXPECT_EQ(stats.currentHealth(), 30);

    stats.isGod = false;
    stats.ApplyDamage(1000);
    EXPECT_EQ(stats.currentHealth(), 0);
    EXPECT_TRUE(stats.isDead());
}

TEST_F(EntityRecords, ANewInstanceKeepsItsClassAndSharesNothingWithItsTemplate) {
    auto original = std::make_shared<AmmoBuildingVo>();
    original->name = "Press";
    original->buildingAmmoCount = 4;
    original->pendingCount = 2;
    original->gameObjectRef = SceneObject::Create("Press");
    original->currencyVo->SetCurrency(DOG_TAG_GREY, 3);
    // Listeners must not be cloned: the addition to the copy below would call this one and fail
    // the test.
    original->currencyVo->OnCurrencyAdd.Add(&owner, [] { FAIL(); });
    original->BindData(CurrencyItemVo{AMMO, 9});
    // Seen through its base class, the template can only be cloned as an AmmoBuildingVo by its
    // dynamic type; otherwise the cast below gives null.
    const std::shared_ptr<const HqBuildingVo> asTemplate = original;

    const auto copy = std::dynamic_pointer_cast<AmmoBuildingVo>(EntityVoExt::CloneNewInstance(asTemplate));
    ASSERT_TRUE(copy);
    copy->currencyVo->AddCurrency(DOG_TAG_GREY, 1, kAnySource);
    copy->buildingStatsVo->buildingLevel = 2;

    EXPECT_EQ(copy->name, "Press");
    EXPECT_EQ(copy->buildingAmmoCount, 4);
    EXPECT_EQ(copy->currencyVo->GetCurrency(DOG_TAG_GREY), 4);
    EXPECT_EQ(copy->TryToGetData<CurrencyItemVo>(), (CurrencyItemVo{AMMO, 9}));
    EXPECT_EQ(copy->pendingCount, 0);
    EXPECT_FALSE(copy->gameObjectRef);
    EXPECT_EQ(original->currencyVo->GetCurrency(DOG_TAG_GREY), 3);
    EXPECT_EQ(original->buildingStatsVo->buildingLevel, 0);

    const auto other = EntityVoExt::CloneNewInstance(asTemplate, "Other");
    EXPECT_FALSE(other->Equals(*copy));
    const auto reset = EntityVoExt::ResetFromTemplateInstance(*other, asTemplate);
    // Equality follows the instance, not the content: two clones of one template differ, while a
    // reset record still equals the one it was made from and keeps its name.
    EXPECT_TRUE(reset->Equals(*other));
    EXPECT_EQ(reset->name, "Other");
    EXPECT_THROW(EntityVoExt::CloneNewInstance(std::shared_ptr<UnitVo>()), std::invalid_argument);
}

TEST_F(EntityRecords, APlacementOverridesOnlyWhatItGivesAndNeedsAnObjectToMove) {
    UnitVo unit;
    unit.weaponType = WeaponType::AK;
    unit.unitStatsVo->unitLevel = 2;
    UnitVoExt::ApplyPlacementData(unit, {.overrideUnitLevel = 3});
    EXPECT_EQ(unit.weaponType, WeaponType::AK);
    // A field left out of the placement keeps its value, so the level stays 3 here. The position
    // is only stored, as there is no object to move yet.
    UnitVoExt::ApplyPlacementData(unit, {.overrideUnitWeapon = WeaponType::BAZOOKA, .localPosition = kForward});
    EXPECT_EQ(unit.weaponType, WeaponType::BAZOOKA);
    EXPECT_EQ(unit.unitStatsVo->unitLevel, 3);

    unit.ApplyCachedTransformFromVo();
    EXPECT_THAT(TakeErrors(), ElementsAre("GameObject Ref Null"));
    unit.gameObjectRef = SceneObject::Create("Unit");
    unit.ApplyCachedTransformFromVo();
    EXPECT_EQ(unit.gameObjectRef->Position(), kForward);
}

TEST_F(EntityRecords, PerLevelTablesClampAndThrowWhenEmpty) {
    SpawnerBuildingVo tent;
    EXPECT_THROW(tent.GetSpawnerData(0), std::out_of_range);
    tent.entitiesToSpawn = {{.spawnInterval = 3}, {.spawnInterval = 2}};
    // Levels are clamped to the table: -3 reads the first entry, 99 the last.
    EXPECT_EQ(tent.GetSpawnIntervalLevel(-3), 3);
    EXPECT_EQ(tent.GetSpawnIntervalLevel(99), 2);
}

using LevelRecords = EngineTest;

TEST_F(LevelRecords, AGroundTagAddedTwiceIsForgottenWithAWarning) {
    GroundedDogTagsVo ground;
    ground.RemoveGroundedTag(5);
    EXPECT_FALSE(ground.GetAllGroundedDogTags());

    ground.AddGroundedTag(kZero, kNoRotation, DOG_TAG_GREY, 11);
    ground.AddGroundedTag(kZero, kNoRotation, DOG_TAG_YELLOW, 12);
    ground.RemoveGroundedTag(11);
    EXPECT_THAT(*ground.GetAllGroundedDogTags(),
                ElementsAre(testing::Field(&GroundedDogTagsVo::GroundedDogTag::currencyType, DOG_TAG_YELLOW)));

    // A second tag with the id 12 removes the first and is not added either, which leaves the list
    // empty but present.
    ground.AddGroundedTag(kZero, kNoRotation, DOG_TAG_YELLOW, 12);
    EXPECT_THAT(*ground.GetAllGroundedDogTags(), IsEmpty());
    EXPECT_THAT(log.warnings, ElementsAre("Handle me 12"));
}

TEST_F(LevelRecords, AClusterOfTheDeadIsValidButHasNobodyAlive) {
    const auto unit = std::make_shared<UnitVo>();
    const UnitClusterVo cluster{.soliders = {{.unitVo = unit}}};
    EXPECT_TRUE(cluster.isValid());
    EXPECT_FALSE(cluster.doesHaveAnyAliveSoldiers());
    unit->unitStatsVo->SetHealth(1);
    EXPECT_TRUE(cluster.doesHaveAnyAliveSoldiers());
}

TEST_F(LevelRecords, EveryStatusWriteNotifiesAndOnlyPlainIdleCanSave) {
    RD_GameStatus status;
    std::vector<std::pair<int, bool>> seen;
    status.OnGameStatusChanged.Add(
        &owner, [&](GameStatus value) { seen.emplace_back(static_cast<int>(value), status.CanSave()); });

    status.SetValue(GameStatus::ON_IDLE);
    status.Block();
    status.UnBlock();
    status.UnBlock();
    status.Add(GameStatus::ON_COMBAT);

    // Idle is 4, blocking adds 2 and combat 8. The second UnBlock changes nothing and still
    // notifies, and CanSave already answers for the new value inside the handler.
    EXPECT_EQ(seen, (decltype(seen){{4, true}, {6, false}, {4, true}, {4, true}, {12, false}}));
}

}  // namespace
}  // namespace fb
