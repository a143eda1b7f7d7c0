/*
 * Walks the player onto areas that do something special and checks when they answer: the nuke's
 * button, the plane's gate, a crate that offers an ad and the drop pod. Signals start or count the
 * events, while the outcome is read from the building records and scene objects. Leaving and
 * coming back is part of several tests, because a visit, and not just a position, is what these
 * areas respond to.
 */
#include "game/core/signals/debugger_signals.h"
#include "game/entities/buildings/nuke_hq_building_mono.h"
#include "game/entities/interaction/player_presence.h"
#include "game/entities/mounts/plane_mount.h"
#include "game/entities/props/drop_box_building_mono.h"
#include "tests/game/economy/economy_test.h"

namespace fb {
namespace {

class SpecialAreas : public EconomyTest {
protected:
    /// With the first tent built, and its gifts presented.
    void StartLevel(int index) {
        SwitchToLevel(index);
        SetLevel("Tent1", 1);
        game->Run(8);
    }
};

TEST_F(SpecialAreas, WalkingOntoTheButtonFiresAReadyNukeOnce) {
    StartLevel(1);
    int launches = 0;
    game->Get<GameplaySignals>().OnNukeFired.AddListener(&owner, [&] { ++launches; });
    const auto* silo = ObjectOf("NukeSilo")->Require<NukeHqBuildingMono>();
    // The button's height is dropped, which gives a point on the ground that he can walk to.
    const Vec3 button = WithY(silo->BigRedButton()->Position(), 0);

    WalkAndStand(button - 4.f * kForward, 1.2f);
    EXPECT_GT(Angle(silo->lidRoot->LocalRotation(), kNoRotation), 80);
    Shot("economy_silo_open");
    // At 4 the lid opens, at 1.5 the button goes down, and still nothing may be launched.
    ASSERT_TRUE(game->WalkTo(button - 1.5f * kForward));
    EXPECT_TRUE(silo->HasPressedButton());
    EXPECT_EQ(launches, 0);

    game->WalkTo(button, 1);
    // He stays on the button for the whole 20 s, so a second launch would be counted here.
    game->Run(20);
    EXPECT_EQ(launches, 1);
    EXPECT_FALSE(silo->CanBeFired());
    EXPECT_FALSE(silo->HasPressedButton());
}

TEST_F(SpecialAreas, ThePlaneTakesOffWithAllTheBombsButNotWithoutAny) {
    StartLevel(2);
    auto& airport = RecordOf<AirportHqBuildingVo>("Airport");
    const Vec3 gate = Area("Airport", AIRPORT_ENTER_PLANE);
    airport.bombCount = 0;
    // Starts the wait for the next bomb afresh, so that none turns up while he stands at the gate.
    airport.bombNextSpawnRemainingTime = airport.bombSpawnTimePerItem;
    WalkAndStand(gate, 1.5f);
    EXPECT_FALSE(airport.hasPlayerGrabbedPlane);

    // He leaves first, so that the loaded plane is met on a new visit.
    StandAt(Yard(), 0.1f);
    airport.bombCount = 2;
    StandAt(gate, 1.5f);
    const auto* plane = game->Player()->currentMount.As<PlaneMount>();
    ASSERT_TRUE(plane);
    EXPECT_EQ(plane->bombCount, 2);
    EXPECT_EQ(airport.bombCount, 0);
    EXPECT_FALSE(plane->allowControl);

    // Control comes only at the end of the take-off, at a height of 10 and about 20 beyond the
    // gate.
    ASSERT_TRUE(game->RunUntil([&] { return plane->allowControl; }, 4));
    EXPECT_NEAR(plane->Object()->Position().y, 10, 0.2f);
    EXPECT_NEAR(plane->Object()->Position().z, gate.z + 20, 3);
}

TEST_F(SpecialAreas, ADeclinedCrateAsksAgainOnlyOnTheNextVisit) {
    BootWithSettings(R"({"channel": "huawei", "remote": {"jg": 9999}})");
    StartLevel(1);
    StandAt(Yard(), 0.1f);
    game->Get<GameplaySignals>().SpawnDropBoxAt.Dispatch(Yard(), 10);
    auto* crate = Props(BuildingType::DROP_BOX).at(0)->gameObjectRef->Require<DropBoxBuildingMono>();
    crate->SetAd(true);
    const auto isAsked = [] { return GameSession::FindControl("Choice/Skip") != nullptr; };

    ASSERT_TRUE(game->RunUntil(isAsked, 10));
    game->Tap("Choice/Skip");
    // Lets the dialog close; otherwise the search below could still find the button that was just
    // tapped.
    game->Run(0.5f);
    EXPECT_FALSE(game->RunUntil(isAsked, 5));
    EXPECT_FALSE(crate->GetDropBoxBuildingVo()->hasOpened);

    // 6 away ends the visit, and 2 away is near enough to begin the next.
    StandAt(Yard() + 6.f * kForward, 0.1f);
    Teleport(Yard() + 2.f * kForward);
    ASSERT_TRUE(game->RunUntil(isAsked, 1));
    game->Tap("Choice/Finish");
    game->Run(1);
    game->WalkTo(crate->Object()->Position(), 2);
    game->Run(2);
    // The amount that the crate was dispatched with.
    EXPECT_EQ(game->Carried(kGrey), 10);
}

TEST_F(SpecialAreas, OnePodAtATimeFallsFromTheFourthLevelAndAnswersAHeldButton) {
    Signal<>& request = game->Get<DebuggerSignals>().OnSpawnDropPodClick;
    // Indices start at 0, so 2 is the third level, where a request is ignored, and 3 is the
    // fourth.
    SwitchToLevel(2);
    request.Dispatch();
    EXPECT_TRUE(Props(BuildingType::DROP_POD).empty());

    SwitchToLevel(3);
    int rewards = 0;
    game->Get<GameplaySignals>().RewardedDropPod.AddListener(&owner, [&] { ++rewards; });
    request.Dispatch();
    game->Run(3);
    // A second request while the first pod is there must add none.
    request.Dispatch();
    ASSERT_EQ(Props(BuildingType::DROP_POD).size(), 1u);

    const SceneObject* pod = Props(BuildingType::DROP_POD)[0]->gameObjectRef;
    const Vec3 button = WithY(pod->GetInChildren<OnPlayerPresentTrigger>()->Object()->Position(), 0);
    StandAt(button, 0.4f);
    StandAt(Yard() + 8.f * kRight, 0.1f);
    // The two stays make 0.8 s together, but each counts alone and is too short.
    StandAt(button, 0.4f);
    EXPECT_EQ(rewards, 0) << "leaving starts the press over";
    game->Run(3);
    EXPECT_EQ(rewards, 1);
}

}  // namespace
}  // namespace fb
