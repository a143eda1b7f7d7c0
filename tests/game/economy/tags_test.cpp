/*
 * Walks the player through the base and follows the tags from the dispenser and the ground into
 * his purse and on into pads, storage box, exchange and stable. Payments are checked by their
 * amounts, by the labels and gauges on the pads, and by the frames that lie between two changes of
 * the purse. ExpectPilesMatchPurses closes many tests, so that what is seen on the piles cannot
 * drift from what is counted. Tests often stop beside an area before entering it, since walking
 * across and standing still are treated differently.
 */
#include "engine/core/random.h"
#include "engine/render/markings.h"
#include "engine/scene/world.h"
#include "engine/time/clock.h"
#include "engine/ui/text.h"
#include "game/core/models/game_model.h"
#include "game/core/models/runtime_level_data_model.h"
#include "game/core/signals/analytics_signals.h"
#include "game/core/signals/model_signals.h"
#include "game/economy/displays/payment_displays.h"
#include "game/entities/animation/rectangle_progress.h"
#include "game/presentation/screens/player_currency_screen.h"
#include "tests/game/economy/economy_test.h"

namespace fb {
namespace {

// What the dispenser holds in a new game; the first test asserts it, and others build their sums
// on it.
constexpr int kStartingTags = 20;
// Grey and yellow tags share this limit.
constexpr int kPurseCapacity = 150;

class Tags : public EconomyTest {
protected:
    /// Notes the frame of every change to the player's purse.
    void RecordChanges() {
        // Changes are noted from this call on, and nothing but the test itself clears the list.
        game->Get<ModelSignals>().OnPlayerCurrencyChanged.AddListener(&owner,
                                                                      [this] { frames.push_back(Time::Frame()); });
    }
    void ExpectFramesBetweenChanges(int gap) const {
        // Two changes in one frame give a gap of 0 and fail. Fewer than two changes pass, so tests
        // check the amounts as well.
        for (size_t i = 1; i < frames.size(); ++i) EXPECT_EQ(frames[i] - frames[i - 1], gap) << "change " << i;
    }
    std::string PriceShownBy(std::string_view building) const {
        // Reads the first currency of the price only.
        return ObjectOf(building)->GetInChildren<HqBuildingRemainingItemCount>()->currencyToTextMap.at(0).text->text;
    }
    float FillShownBy(std::string_view building) const {
        const auto* display = ObjectOf(building)->GetInChildren<HqBuildingGroundUpgradeProgress>();
        const Rectangle* gauge = display->rectangleProgress->rectangle;
        // The fill is measured from the middle of the gauge, from -height/2 when empty to
        // +height/2 when full. At a height of 2 and a start of -0.2 this gives -0.1 + 0.5 = 0.4.
        return gauge->fillStart.y / gauge->height + 0.5f;
    }
    Vec3 PriceLabelOf(std::string_view building) const {
        const auto* count = ObjectOf(building)->GetInChildren<HqBuildingRemainingItemCount>();
        return count->currencyToTextMap.at(0).text->Object()->Position();
    }
    size_t SavedGroundTags() const {
        const auto tags = game->Get<IRuntimeLevelDataModel>().groundedDogTags()->GetAllGroundedDogTags();
        // No list at all counts as no tags.
        return tags ? tags->size() : 0;
    }

    std::vector<int64_t> frames;
};

TEST_F(Tags, ANewcomerWalksToTheDispenserAndBuildsHisFirstTent) {
    ASSERT_EQ(Holds("Dispenser"), kStartingTags);
    Shot("economy_start");
    RecordChanges();
    ASSERT_TRUE(game->WalkTo(Area("Dispenser", DISPENSER)));
    EXPECT_GT(game->Carried(kGrey), 0) << "it hands over to a walker too";
    game->Run(2);
    EXPECT_EQ(game->Carried(kGrey), kStartingTags);
    ExpectFramesBetweenChanges(5);
    ExpectPilesMatchPurses();
    Shot("economy_carrying");

    // Without this the walk from the dispenser to the tent would count as one long gap between two
    // payments.
    frames.clear();
    ASSERT_TRUE(game->WalkTo(Pad("Tent1")));
    game->Run(0.25f);
    Shot("economy_paying");
    game->Run(3);
    EXPECT_EQ(LevelOf("Tent1"), 1);
    EXPECT_EQ(game->Carried(kGrey), 10) << "nothing is paid towards the next level";
    EXPECT_EQ(Holds("Tent1"), 0);
    ExpectFramesBetweenChanges(3);
    ExpectPilesMatchPurses();
    EXPECT_FALSE(Stacked().empty());
    Shot("economy_first_tent");
}

TEST_F(Tags, WalkingAcrossAPadPaysNothingAndAPartPaymentCountsLater) {
    std::vector<InteractionArgs> upgrades;
    game->Get<AnalyticsSignals>().OnUpgrade.AddListener(&owner,
                                                        [&](InteractionArgs args) { upgrades.push_back(args); });
    Carry(kGrey, 4);
    const Vec3 pad = Pad("Tent1");
    WalkAndStand(pad + 3.f * kRight, 1);
    // He passes right over the pad with tags in his purse, but never stops on it.
    ASSERT_TRUE(game->WalkTo(pad - 3.f * kRight));
    EXPECT_EQ(game->Carried(kGrey), 4);
    EXPECT_EQ(PriceShownBy("Tent1"), "10");

    ASSERT_TRUE(game->WalkTo(pad));
    game->Run(1);
    EXPECT_EQ(Holds("Tent1"), 4);
    EXPECT_EQ(PriceShownBy("Tent1"), "6");
    // 4 of 10 are paid, which leaves 6 on the label and fills the gauge to 0.4.
    EXPECT_NEAR(FillShownBy("Tent1"), 0.4f, 1e-4f);

    game->Get<IGameModel>().Status().Block();
    Carry(kGrey, 9);
    game->Run(1);
    EXPECT_EQ(Holds("Tent1"), 4) << "nothing is paid while the game is blocked";

    // He has stood on the pad all along, so payment goes on without a new visit: 6 of his 9 tags
    // complete the price and 3 remain.
    game->Get<IGameModel>().Status().UnBlock();
    game->Run(3);
    EXPECT_EQ(LevelOf("Tent1"), 1);
    EXPECT_EQ(game->Carried(kGrey), 3);
    // One report for the finished level, not one for every tag or visit.
    ASSERT_EQ(upgrades.size(), 1u);
    EXPECT_EQ(upgrades[0].level_id, "1002");
    EXPECT_EQ(upgrades[0].game_id, "Tent1");
}

// A newcomer steps up until his body covers the price, which puts his feet in front of the pad.
TEST_F(Tags, HeWhoseBodyHidesThePriceOfTheNextRankPaysTowardsIt) {
    SetRank(1);
    Carry(kYellow, 8);
    // The point on the ground where his chest covers the label; it is worked out from the label's
    // place, so it follows if the label is moved.
    const Vec3 feet = WhereHeHides(PriceLabelOf("RankArea"), kChestHeight);
    WalkAndStand(feet - 3.f * kForward, 0.1f);
    ASSERT_TRUE(game->WalkTo(feet, 5, 0.1f));
    game->Run(2);
    EXPECT_EQ(Holds("RankArea", kYellow), 8);
    // The rank costs 12 yellow, so 8 leave 4 to pay and the rank stays at 1.
    EXPECT_EQ(PriceShownBy("RankArea"), "4");
    EXPECT_EQ(LevelOf("RankArea"), 1);
}

TEST_F(Tags, APriceInTwoCurrenciesTakesOneOfEachATick) {
    // Replaces the price of level 1 before he pays anything.
    game->Building("Tent1")->buildingStatsVo->levelPrices.at(1) = {{kGrey, 10}, {kYellow, 5}};
    Carry(kGrey, 3);
    Carry(kYellow, 10);
    WalkAndStand(Pad("Tent1"), 0);
    // Stops at the moment the third and last grey tag is paid; yellow must have kept step until
    // then.
    ASSERT_TRUE(game->RunUntil([&] { return Holds("Tent1") == 3; }, 3));
    EXPECT_EQ(Holds("Tent1", kYellow), 3);
    game->Run(1);
    // Yellow goes on alone up to its 5 and no further, and without the missing 7 grey the tent is
    // not built.
    EXPECT_EQ(game->Carried(kYellow), 5);
    EXPECT_EQ(LevelOf("Tent1"), 0);
}

TEST_F(Tags, YellowIsPiledAboveGreyWhicheverCameFirst) {
    LayTags(kYellow, 3, Yard());
    LayTags(kGrey, 4, Yard() + 4.f * kRight);
    // Starting on this side he meets the yellow tags first, the order in which grey has to be
    // pushed in underneath.
    WalkAndStand(Yard() - 3.f * kRight, 0.1f);
    ASSERT_TRUE(game->WalkTo(Yard() + 4.f * kRight));
    game->Run(1);

    ASSERT_EQ(game->Carried(kYellow), 3);
    ASSERT_EQ(game->Carried(kGrey), 4);
    ExpectPilesMatchPurses();
    for (const auto* yellow : Pile(game->Player()->Object(), kYellow))
        for (const auto* grey : Pile(game->Player()->Object(), kGrey))
            EXPECT_GT(yellow->Object()->Position().y, grey->Object()->Position().y);
}

TEST_F(Tags, TouchedTagsThatDoNotFitFollowWhenThereIsRoomUnlessTheGroundIsCleared) {
    int warnings = 0;
    game->Get<ModelSignals>().OnPlayerCurrencyMaxCapacity.AddListener(&owner, [&] { ++warnings; });
    // Leaves room for 2 of the 6 tags; the other 4 have been touched but stay on the ground.
    Carry(kYellow, kPurseCapacity - 2);
    LayTags(kGrey, 6, Yard());
    WalkAndStand(Yard(), 1);
    EXPECT_EQ(game->Carried(kGrey), 2);
    EXPECT_EQ(SavedGroundTags(), 4u);
    EXPECT_GT(warnings, 0);
    Shot("economy_full_purse");

    CurrencyVo& purse = *game->Get<IPlayerModel>().PlayerCurrency();
    // He is 5 away when room is made, so the tag that follows comes because he touched it earlier.
    WalkAndStand(Yard() + 5.f * kRight, 0.1f);
    purse.SpendCurrency(kYellow, 1, CurrencySource::CHEAT);
    game->Run(0.5f);
    EXPECT_EQ(game->Carried(kGrey), 3);

    // Cleared before the next spending: ten places become free, but the touched tags are gone and
    // nothing may follow.
    game->Get<GameplaySignals>().ClearAllGroundedTags.Dispatch();
    purse.SpendCurrency(kYellow, 10, CurrencySource::CHEAT);
    game->Run(0.5f);
    EXPECT_EQ(game->Carried(kGrey), 3);
    ExpectPilesMatchPurses();
}

// Once nothing is left to spend grey on, a pile full of it must not keep out the yellow that the rank needs.
TEST_F(Tags, AFullPurseStillTakesYellowFromTheGroundAndTheDispenser) {
    // 130 and the dispenser's 20 fill the purse to exactly 150 with grey.
    Carry(kGrey, kPurseCapacity - kStartingTags);
    WalkAndStand(Area("Dispenser", DISPENSER), 2);
    ASSERT_TRUE(game->Get<IPlayerModel>().PlayerCurrency()->IsCapacityFull());

    LayTags(kGrey, 2, Yard());
    LayTags(kYellow, 3, Yard());
    WalkAndStand(Yard(), 1);
    // The purse now holds 153 tags, so yellow gets in beyond the limit while grey is turned away.
    EXPECT_EQ(game->Carried(kYellow), 3);
    EXPECT_EQ(game->Carried(kGrey), kPurseCapacity);
    EXPECT_EQ(SavedGroundTags(), 2u) << "the grey ones lie where they were";

    CurrencyVo& stock = *game->Building("Dispenser")->currencyVo;
    stock.AddCurrency(kGrey, 4, CurrencySource::CHEAT);
    stock.AddCurrency(kYellow, 5, CurrencySource::CHEAT);
    WalkAndStand(Area("Dispenser", DISPENSER), 2);
    EXPECT_EQ(game->Carried(kYellow), 8);
    // The same rule at the dispenser: five yellow tags are handed over and the four grey ones
    // stay.
    EXPECT_EQ(Holds("Dispenser"), 4);
    ExpectPilesMatchPurses();
}

TEST_F(Tags, TheStorageBoxTakesGreyUpToItsCapacityAndGivesItBackUntilThePurseIsFull) {
    SwitchToLevel(1);
    SetRank(3);
    Carry(kGrey, 70);
    Carry(kYellow, 5);
    // From in front, clear of the first tent's pad, which would take a tag from one who slows in front of it.
    Teleport(Area("StorageBox", STORAGE_AREA_DEPOSIT) - 5.f * kForward);
    WalkAndStand(Area("StorageBox", STORAGE_AREA_DEPOSIT), 7);
    // The box holds 60, so 10 of the 70 grey tags stay with him, and yellow is not accepted.
    EXPECT_EQ(Holds("StorageBox"), 60);
    EXPECT_EQ(game->Carried(kGrey), 10);
    EXPECT_EQ(game->Carried(kYellow), 5);
    Shot("economy_storage");

    Carry(kYellow, 100);
    ASSERT_TRUE(game->WalkTo(Area("StorageBox", STORAGE_AREA_WITHDRAW)));
    game->Run(5);
    // He comes with 10 grey and 105 yellow, which leaves room for 35. So 10 + 35 = 45 grey are
    // carried and 60 - 35 = 25 stay in the box.
    EXPECT_EQ(game->Carried(kGrey), 45);
    EXPECT_EQ(Holds("StorageBox"), 25);
    ExpectPilesMatchPurses();
}

TEST_F(Tags, TheExchangeOpensAtTheLevelsTopRankAndWorksWithAFullPurse) {
    SetRank(2);
    EXPECT_FALSE(ObjectOf("Exchange")->IsActive()) << "never on the first level";
    SwitchToLevel(1);
    SetRank(3);
    EXPECT_FALSE(ObjectOf("Exchange")->IsActive());
    SetRank(4);

    // 142 grey and 8 yellow fill the purse. Each yellow tag given away makes room for the grey one
    // that replaces it, so he ends with 150 grey.
    Carry(kGrey, kPurseCapacity - 8);
    Carry(kYellow, 8);
    WalkAndStand(Area("Exchange", EXCHANGE_AREA), 0.4f);
    Shot("economy_exchange");
    game->Run(2);
    EXPECT_EQ(game->Carried(kYellow), 0);
    EXPECT_EQ(game->Carried(kGrey), kPurseCapacity);
    ExpectPilesMatchPurses();
}

TEST_F(Tags, TheHealZoneHealsOnlyWhileHeIsInside) {
    const UnitStatsVo& stats = game->Player()->Stats();
    // Leaves him with 1 health. The listener is added afterwards, so the first value it notes
    // comes from healing: 1 + 50 = 51.
    game->Player()->TakeDamage(stats.maxHealth - 1);
    std::vector<int> healths;
    game->Player()->OnHealthChange.Add(&owner, [&] { healths.push_back(stats.currentHealth()); });
    WalkAndStand(Area("HealZone", HEAL_AREA), 0);
    ASSERT_FALSE(healths.empty()) << "it heals a walker too";
    EXPECT_EQ(healths[0], 51);
    game->Run(5);
    EXPECT_EQ(stats.currentHealth(), stats.maxHealth);

    WalkAndStand(Yard(), 0.1f);
    game->Player()->TakeDamage(10);
    game->Run(1);
    EXPECT_EQ(stats.currentHealth(), stats.maxHealth - 10);
}

TEST_F(Tags, WanderingThroughTheBaseNeitherMakesNorLosesATag) {
    SwitchToLevel(1);
    SetRank(4);
    Carry(kGrey, 60);
    Carry(kYellow, 25);
    // Everything that a grey or yellow tag can turn into on these stops: carried, stored, paid in
    // part, or spent on a tent level already reached. The exchange swaps one for one, so it does
    // not change the sum.
    const auto countTags = [&] {
        int count = game->Carried(kGrey) + game->Carried(kYellow);
        for (const char* building : {"Dispenser", "StorageBox", "Tent1", "Tent2"}) count += Holds(building);
        // Prices are indexed by the level they buy, so this starts at 1. Levels that exist before
        // the walk are in `total` too and cancel out.
        for (const char* tent : {"Tent1", "Tent2"})
            for (int level = 1; level <= LevelOf(tent); ++level)
                count += game->Building(tent)->buildingStatsVo->levelPrices.at(level).at(0).amount;
        return count;
    };
    const int total = countTags();

    const std::vector<std::pair<const char*, InteractableType>> stops{{"Dispenser", DISPENSER},
                                                                      {"StorageBox", STORAGE_AREA_DEPOSIT},
                                                                      {"StorageBox", STORAGE_AREA_WITHDRAW},
                                                                      {"Tent1", UPGRADE_AREA},
                                                                      {"Tent2", UPGRADE_AREA},
                                                                      {"Exchange", EXCHANGE_AREA}};
    for (int visit = 0; visit < 60; ++visit) {
        const auto [building, type] = stops[Random::Range(0, int(stops.size()))];
        // A stop whose area is not there is skipped. The result of WalkTo is not checked, because
        // a walk cut off after 4 s is as good a test of the sum.
        if (const SceneObject* area = GameSession::AreaOf(ObjectOf(building), type)) game->WalkTo(area->Position(), 4);
        game->Run(Random::Range(0.f, 1.f));
        ASSERT_EQ(countTags(), total) << "at " << building;
        ExpectPilesMatchPurses();
    }
    // Without these two a player who never paid or exchanged anything would pass.
    EXPECT_GT(LevelOf("Tent2"), 0);
    EXPECT_LT(game->Carried(kYellow), 25);
}

TEST_F(Tags, QuittingKeepsWhatIsCarriedPaidStackedAndLyingAround) {
    WalkAndStand(Area("Dispenser", DISPENSER), 6);
    // What he keeps pays for the tent and part of its next level.
    game->Get<IPlayerModel>().PlayerCurrency()->SpendCurrency(kGrey, kStartingTags - 20, CurrencySource::CHEAT);
    WalkAndStand(Pad("Tent1"), 2);
    // The first visit buys the tent for 10 tags. The rank has to rise before the second visit can
    // pay the other 10 towards level 2.
    SetRank(1);
    WalkAndStand(Pad("Tent1"), 2);
    Carry(kYellow, 2);
    LayTags(kYellow, 12, Yard());
    game->Run(8);
    // Ids are compared, not counts, so soldiers who were replaced by new ones after the restart
    // would be noticed.
    const auto idsOf = [](const auto& units) {
        std::vector<std::string> ids;
        for (const auto& unit : units) ids.push_back(unit->id);
        return ids;
    };
    const auto army = idsOf(Stacked());
    ASSERT_GE(army.size(), 3u);
    ASSERT_EQ(Holds("Tent1"), 10);

    QuitAndBoot();
    EXPECT_EQ(LevelOf("Tent1"), 1);
    EXPECT_EQ(Holds("Tent1"), 10);
    // Level 2 costs 15 and 10 are paid, so label and gauge have to be rebuilt from the saved part
    // payment.
    EXPECT_EQ(PriceShownBy("Tent1"), "5");
    EXPECT_NEAR(FillShownBy("Tent1"), 10.f / 15, 1e-4f);
    EXPECT_EQ(Holds("Dispenser"), 0);
    EXPECT_EQ(game->Carried(kYellow), 2);
    ExpectPilesMatchPurses();
    auto restored = idsOf(Stacked());
    restored.resize(army.size());  // The tent has gone on.
    // The old soldiers come first and in the same order. If fewer had returned, resize would have
    // filled up with empty ids and this would still fail.
    EXPECT_EQ(restored, army);
    Shot("economy_restored");

    EXPECT_EQ(SavedGroundTags(), 12u);
    WalkAndStand(Yard(), 1);
    // The 2 he carried and the 12 that lay in the yard through the restart.
    EXPECT_EQ(game->Carried(kYellow), 14);
    EXPECT_EQ(SavedGroundTags(), 0u);
}

TEST_F(Tags, TheTagThatFillsThePurseStartsTheWarningBlinking) {
    const Text* warning = World::FindComponent<PlayerCurrencyScreensView>()->maxCapacityText;
    // One place is left: the first grey tag takes it and the second finds no room.
    Carry(kYellow, kPurseCapacity - 1);
    LayTags(kGrey, 1, Yard());
    LayTags(kGrey, 1, Yard() + 5.f * kRight);
    EXPECT_FALSE(warning->Object()->IsActive());

    WalkAndStand(Yard(), 0);
    ASSERT_TRUE(warning->Object()->IsActiveInHierarchy());
    // Seen nearly opaque and then nearly clear, the text is blinking and not merely shown.
    EXPECT_TRUE(game->RunUntil([&] { return warning->color.a > 0.9f; }, 1));
    EXPECT_TRUE(game->RunUntil([&] { return warning->color.a < 0.1f; }, 1));

    WalkAndStand(Yard() + 5.f * kRight, 2);
    // When the blinking is over the text has to be left fully opaque, not at some value in
    // between.
    EXPECT_EQ(warning->color.a, 1);
    EXPECT_EQ(game->Carried(kGrey), 1) << "the second tag stays on the ground";
}

TEST_F(Tags, TheMagnetDrawsInTagsFromAfar) {
    const Vec3 magnet = Props(BuildingType::MAGNET).at(0)->gameObjectRef->Position();
    LayTags(kYellow, 5, magnet + 9.f * kForward);
    // This one stays where it is: the magnet reaches 9 but not 16.
    LayTags(kYellow, 1, magnet + 16.f * kForward);
    ASSERT_TRUE(game->WalkTo(magnet));
    game->Run(1);
    EXPECT_TRUE(Props(BuildingType::MAGNET).empty());
    EXPECT_EQ(game->Carried(kYellow), 5);
    ExpectPilesMatchPurses();
}

TEST_F(Tags, AShownStableSellsOneMountAVisit) {
    auto& stable = RecordOf<MountBuildingVo>("MountBuilding");
    // The flag alone tells nobody, so the signal is sent along with it to make the stable's
    // objects follow the record.
    const auto loseMount = [&] {
        stable.isMountPresent = false;
        game->Get<ModelSignals>().OnHqBuildingUpdated.Dispatch(game->Building("MountBuilding"));
    };
    stable.mountPricesPerLevel = {8};
    ObjectOf("MountBuilding")->SetActive(true);
    loseMount();
    Carry(kGrey, 20);
    const Vec3 till = Area("MountBuilding", PURCHASE_MOUNT);
    WalkAndStand(till + 4.f * kRight, 0);
    // Counted once he stands beside the till, so that whatever happened on the way does not enter
    // the sums.
    const int carried = game->Carried(kGrey);

    RecordChanges();
    WalkAndStand(till, 3);
    EXPECT_TRUE(stable.isMountPresent);
    // In 3 s he pays the price of 8 once. He still stands there with tags left, but the mount is
    // present and nothing more is taken.
    EXPECT_EQ(game->Carried(kGrey), carried - 8);
    EXPECT_EQ(stable.mountPurchaseCurrencyVo->GetCurrency(kGrey), 0);
    // The listener was added just before he stepped up, so these are the payments at the till, one
    // in every 6 frames.
    ExpectFramesBetweenChanges(6);

    WalkAndStand(till + 4.f * kRight, 0);
    loseMount();
    game->Run(1);
    EXPECT_EQ(game->Carried(kGrey), carried - 8) << "the till is forgotten, although it vanished under his feet";
    // Only a new visit starts the second sale, which brings the total paid to 16.
    WalkAndStand(till, 3);
    EXPECT_EQ(game->Carried(kGrey), carried - 16);
    ExpectPilesMatchPurses();
}

}  // namespace
}  // namespace fb
