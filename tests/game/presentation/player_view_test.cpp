/*
 * Checks how the player's soldier answers the stick, when a camera pan holds his controls, and
 * what the unit and currency models report. The steering tests measure real movement through one
 * shared drag, while the model tests change records directly and watch objects or signals.
 */
#include "engine/platform/input.h"
#include "game/core/models/player_model.h"
#include "game/core/models/runtime_unit_model.h"
#include "game/core/records/building_vo.h"
#include "game/core/signals/camera_signals.h"
#include "game/core/signals/gameplay_signals.h"
#include "game/core/signals/model_signals.h"
#include "game/entities/units/player_soldier.h"
#include "tests/support/game_test.h"

namespace fb {
namespace {

class Steering : public GameTest {
protected:
    /// How far a drag of the stick takes him in half a second, on open ground.
    Vec3 Drag(Vec2 offset) {
        const Vec2 thumb{540, 700};
        // Each drag starts from the same spot, so the distances can be compared with each other.
        Teleport(game->Building("RankArea")->gameObjectRef->Position() + kForward * 10.f);
        Input::PressPointer(thumb);
        Input::MovePointer(thumb + offset);
        // The first tenth of a second stays out of the measurement, which begins at the position
        // read next.
        game->Run(0.1f);
        const Vec3 from = game->PlayerPosition();
        game->Run(0.5f);
        const Vec3 way = game->PlayerPosition() - from;
        Input::ReleasePointer();
        game->Run(0.1f);
        return way;
    }
};

TEST_F(Steering, HeWalksAsTheCameraSeesItAtOneSpeedWhateverTheDeflection) {
    const Vec3 full = Drag({0, 300});
    EXPECT_GT(full.z, 3);
    EXPECT_NEAR(full.x, 0, 1e-3f);
    EXPECT_LT(Distance(Drag({0, 30}), full), 1e-3f);
    EXPECT_LT(Distance(Drag({-100, 0}), -kRight * Length(full)), 1e-3f);
}

TEST_F(Steering, APanTakesControlAndGivesItBackWhateverElseWasAsked) {
    game->Get<CameraSignals>().OnPanInOutStarted.Dispatch();
    game->Get<GameplaySignals>().SetAllowPlayerControl.Dispatch(true);
    EXPECT_LT(Length(Drag({0, 300})), 1e-3f);

    // The refusal comes before the pan ends, yet control returns: not within 2.1 seconds of the
    // end, but by 2.3.
    game->Get<GameplaySignals>().SetAllowPlayerControl.Dispatch(false);
    game->Get<CameraSignals>().OnPanInOutFinished.Dispatch();
    game->Run(2.1f);
    EXPECT_FALSE(game->Player()->CanInteract());
    game->Run(0.2f);
    EXPECT_GT(Length(Drag({0, 300})), 3);
}

TEST_F(Steering, ARecordThatIsRemovedTwiceDoesNotTakeItsSuccessorsObject) {
    IRuntimeUnitModel& units = game->Get<IRuntimeUnitModel>();
    const auto first = AddUnit(PoolKey::Solider_LifeSaver_F, {0, 0, 20});
    units.RemoveUnit(first);
    const auto second = AddUnit(PoolKey::Solider_LifeSaver_F, {0, 0, 20});
    // The old record still names the object that the pool has given to the new one. Without this
    // reuse the second removal would prove nothing.
    ASSERT_EQ(first->gameObjectRef, second->gameObjectRef);
    units.RemoveUnit(first);
    EXPECT_TRUE(second->gameObjectRef->IsActiveInHierarchy());
}

TEST_F(Steering, EachTagIsReportedOnceAndAFullPurseAfterEveryAddition) {
    Carry(CurrencyType::DOG_TAG_GREY, 147);
    ModelSignals& signals = game->Get<ModelSignals>();
    std::vector<int> heard;
    constexpr int kFull = -1;
    signals.OnPlayerCurrencyChanged.AddListener(&owner, [&](const auto& change) { heard.push_back(change.newAmount); });
    signals.OnPlayerCurrencyMaxCapacity.AddListener(&owner, [&] { heard.push_back(kFull); });

    Carry(CurrencyType::DOG_TAG_GREY, 2);
    Carry(CurrencyType::DOG_TAG_YELLOW, 2);
    game->Get<IPlayerModel>().PlayerCurrency()->SpendCurrency(CurrencyType::DOG_TAG_GREY, 1, CurrencySource::CHEAT);
    // Both grey reports carry the final 149, not 148 and then 149. Each yellow report is followed
    // by the mark for a full purse, and spending brings no mark.
    EXPECT_EQ(heard, (std::vector{149, 149, 2, kFull, 2, kFull, 148}));
}

}  // namespace
}  // namespace fb
