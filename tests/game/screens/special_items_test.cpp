/*
 * Plays the real game through the screen that fires or offers the plane and the nuke and offers a
 * crate. The fixture gives the buildings a level, writes the recharge seconds into their records
 * and only then opens the screen. The tests let game time run, look for controls by a part of
 * their path, and count the signals that a tap dispatches.
 */
#include "engine/ui/image.h"
#include "game/core/records/hq_building_vos.h"
#include "game/core/signals/mount_signals.h"
#include "game/entities/mounts/base_mount.h"
#include "game/presentation/screens/reward_screens.h"
#include "game/presentation/screens/special_item_progress_view.h"
#include "tests/game/screens/screen_test.h"

namespace fb {
namespace {

constexpr std::string_view kPlaneReady = "Plane/Ready";
constexpr std::string_view kPlaneOffer = "Plane/Offer";
constexpr std::string_view kNukeReady = "Nuke/Ready";
constexpr std::string_view kNukeOffer = "Nuke/Offer";
constexpr std::string_view kCrate = "Variant2/DropBox";

class SpecialItems : public ScreenTest {
protected:
    /// Builds the tent, the silo and the airport, and starts the screen afresh with these seconds left to recharge.
    void BuildAll(float planeSeconds, float nukeSeconds) {
        for (const char* building : {"Tent1", "NukeSilo", "Airport"}) SetLevel(building, 1);
        game->Run(0.1f);
        auto& airport = dynamic_cast<AirportHqBuildingVo&>(*game->Building("Airport"));
        // Zero seconds stands for an intact plane, so the flag and the timer never contradict each
        // other.
        airport.isPlaneDestroyed = planeSeconds > 0;
        airport.planeRemainingTimeToRepair = planeSeconds;
        // Casting to a reference throws if the record has another type, so a wrong record ends the
        // test here.
        dynamic_cast<NukeBuildingVo&>(*game->Building("NukeSilo")).remainingTimeToNextFire = nukeSeconds;
        Open(ScreenKeys::kSpecialItemProgress);
        game->Run(0.5f);
    }
};

TEST_F(SpecialItems, NothingShowsInTheFirstLevelEvenWhenUnbuiltItemsAreAnnounced) {
    SetLevel("Tent1", 1);
    SetLevel("NukeSilo", 0);
    SetLevel("Airport", 0);
    game->Run(4);
    EXPECT_FALSE(CanTap("Variant2"));
}

TEST_F(SpecialItems, TheCrateIsOfferedFromTheSecondLevelOnceATentStands) {
    // Levels count from zero, so 1 is the second level.
    SwitchToLevel(1);
    game->Run(1);
    EXPECT_FALSE(CanTap(kCrate));

    SetLevel("Tent1", 1);
    game->Run(10);  // The camera tours what the tent has unlocked.
    // The counter lives in a std::list, whose elements stay put when more are added, so the
    // reference can be read after the tap.
    const int& requests = Count(Gameplay().RewardedDropBox);
    ASSERT_TRUE(game->Tap(kCrate));
    EXPECT_EQ(requests, 1);
}

TEST_F(SpecialItems, AReadyButtonWorksOnlyWhileItIsSeenAndThePlayerHasControl) {
    SwitchToLevel(3);
    BuildAll(0, 0);
    game->Run(10);
    Shot("special_items");
    const int& shots = Count(Gameplay().OnNukeUIReadyClick);
    UISignals& ui = game->Get<UISignals>();

    // Without control the button can still be tapped, but the tap dispatches nothing.
    Gameplay().SetAllowPlayerControl.Dispatch(false);
    ASSERT_TRUE(game->Tap(kNukeReady));
    EXPECT_EQ(shots, 0);
    Gameplay().SetAllowPlayerControl.Dispatch(true);

    // A list that names only other screens leaves this one alone; the next one names it among
    // others.
    ui.HideScreens.Dispatch({"PlaneBomb"});
    EXPECT_TRUE(CanTap(kNukeReady));
    ui.HideScreens.Dispatch({"PlaneBomb", "SpecialItemProgress"});
    EXPECT_FALSE(CanTap(kNukeReady));
    ui.ShowScreens.Dispatch({"SpecialItemProgress"});

    // The plane's button is gone for as long as the player rides a mount.
    const Handle<BaseMount> mech = AddUnit(PoolKey::Mount_Mech_1, kRight * 30.f)->gameObjectRef->Require<BaseMount>();
    game->Get<MountSignals>().OnAttachCurrentPlayerMount.Dispatch(mech);
    EXPECT_FALSE(CanTap(kPlaneReady));
    game->Get<MountSignals>().OnDetachCurrentPlayerMount.Dispatch(mech);
    EXPECT_TRUE(CanTap(kPlaneReady));

    ASSERT_TRUE(game->Tap(kNukeReady));
    EXPECT_EQ(shots, 1);
}

TEST_F(SpecialItems, OffersTakeTurnsAndWaitWhileTheScreenIsHidden) {
    BuildAll(300, 300);
    game->Run(9);
    EXPECT_FALSE(CanTap("Variant2"));

    // With the half second in BuildAll, about 25 seconds have now passed since the screen opened.
    game->Run(15.5f);
    Shot("plane_offer");
    EXPECT_TRUE(CanTap(kPlaneOffer));
    EXPECT_FALSE(CanTap(kNukeOffer));
    const auto items = Screen<SpecialItemProgressScreensView>();
    items->Hide();
    // These five seconds must not count. The fill is read right after Show, with no frame between,
    // so it tells where the countdown stopped.
    game->Run(5);
    items->Show();
    EXPECT_NEAR(items->planeRewardedTimerFill->fillAmount, 0.5f, 0.02f);

    // This is long enough for the rest of the plane's offer. A pause without offers follows, and
    // ten seconds later it is the nuke's turn.
    game->Run(16);
    EXPECT_FALSE(CanTap("Variant2"));
    game->Run(10);
    const int& requests = Count(Gameplay().RewardedRearmNuke);
    EXPECT_FALSE(CanTap(kPlaneOffer));
    ASSERT_TRUE(game->Tap(kNukeOffer));
    EXPECT_EQ(requests, 1);
}

TEST_F(SpecialItems, AnItemThatIsNearlyReadyIsNotOffered) {
    BuildAll(0, 40);
    game->Run(12);
    EXPECT_FALSE(CanTap("Variant2/Nuke"));

    // Half a second later about 0.49 seconds remain, so the button counts as ready before the
    // timer reaches zero.
    dynamic_cast<NukeBuildingVo&>(*game->Building("NukeSilo")).remainingTimeToNextFire = 0.99f;
    game->Run(0.5f);
    EXPECT_TRUE(CanTap(kNukeReady));
}

TEST_F(SpecialItems, WithoutAnAdNoOfferHasAButton) {
    BootWithSettings(R"({"channel": "vivo", "ads": {"ready": false}})");
    BuildAll(300, 0);
    game->Run(12);
    EXPECT_FALSE(CanTap(kPlaneOffer));

    Open(ScreenKeys::kAirSupportRequest);
    game->Run(1);
    Shot("air_support_without_ad");
    EXPECT_FALSE(CanTap("Panel/Call"));
}

TEST_F(SpecialItems, TheyMakeWayForTheAirSupportOfferUntilItExpiresOrIsTaken) {
    BuildAll(0, 0);
    const int& withdrawals = Count(game->Get<UISignals>().OnAirSupportScreenHidden);
    Open(ScreenKeys::kAirSupportRequest);
    game->Run(3);
    Shot("air_support");
    // With the 0.05 seconds in Open this makes 9.85 seconds, and the offer still stands. The next
    // 0.4 seconds lead to 10.25, so it expires in between.
    game->Run(6.8f);
    EXPECT_FALSE(CanTap(kNukeReady));
    game->Run(0.4f);
    EXPECT_FALSE(Screen<AirSupportRequestScreensView>());
    EXPECT_TRUE(CanTap(kNukeReady));
    EXPECT_EQ(withdrawals, 1);

    const int& requests = Count(Gameplay().RewardedAirsupport);
    Open(ScreenKeys::kAirSupportRequest);
    game->Run(0.3f);
    ASSERT_TRUE(game->Tap("Panel/Call"));
    EXPECT_EQ(requests, 1);
    // The test itself announces the spawn that answers the request, and one frame later the offer
    // must be gone.
    Gameplay().OnAirSupportSpawned.Dispatch();
    game->RunFrame();
    EXPECT_FALSE(Screen<AirSupportRequestScreensView>());
}

}  // namespace
}  // namespace fb
