/*
 * Runs coroutines on a component and compares the frame numbers at which they go on after each
 * kind of wait. Routines started by a test share the list of frames, so its order is the order in
 * which they went on. The last test drives a Time of its own without an engine.
 */
#include <gmock/gmock.h>

#include "tests/support/engine_test.h"

namespace fb {
namespace {

using testing::ElementsAre;

class Routines : public EngineTest {
protected:
    template <class Wait>
    Routine NoteAfter(Wait wait) {
        co_await wait;
        frames.push_back(Time::Frame());
    }

    // The frames expected at 60 a second: 0 for the first step, 30 after half a second, 30 again
    // at the end of that frame, 31, then 40.
    Routine Nested() {
        frames.push_back(Time::Frame());
        co_await NoteAfter(Seconds{0.5f});
        co_await NoteAfter(EndOfFrame{});
        co_await NoteAfter(NextFrame{});
        co_await NoteAfter(Until([] { return Time::Frame() >= 40; }));
    }

    static Routine Throw() {
        co_await NextFrame{};
        throw std::runtime_error("jammed");
    }

    Routine AfterThrow() {
        co_await Throw();
        // Reached only if the exception did not end the outer routine too; the -1 would then show
        // up among the frames.
        frames.push_back(-1);
    }

    Component* host = SceneObject::Create("Host")->Add<Component>();
    std::vector<int64_t> frames;
};

TEST_F(Routines, TheFirstStepRunsAtOnceAndEachWaitEndsOnItsFrame) {
    const RoutineHandle routine = host->StartRoutine(Nested());
    EXPECT_THAT(frames, ElementsAre(0));
    RunSeconds(1);
    EXPECT_THAT(frames, ElementsAre(0, 30, 30, 31, 40));
    EXPECT_TRUE(routine.IsDone());
}

TEST_F(Routines, OnlyRealTimeGoesOnWhileTimeIsStopped) {
    Time::SetScale(0);
    host->StartRoutine(NoteAfter(Seconds{0.1f}));
    host->StartRoutine(NoteAfter(NextPhysicsStep{}));
    host->StartRoutine(NoteAfter(RealSeconds{0.1f}));
    RunFrames(60);
    EXPECT_EQ(Time::Now(), 0);
    Time::SetScale(1);
    RunFrames(60);
    // Real time ends at frame 6. Time starts again after frame 60, so the physics step comes in 61
    // and the 0.1 seconds end in 66.
    EXPECT_THAT(frames, ElementsAre(6, 61, 66));
}

TEST_F(Routines, TheyEndForGoodWithTheirHandleTheirOwnerOrTheirHost) {
    host->StartRoutine(NoteAfter(NextFrame{})).Stop();
    {
        Owner shortLived;
        host->StartRoutine(&shortLived, NoteAfter(NextFrame{}));
    }
    RunFrames();
    host->StartRoutine(NoteAfter(NextFrame{}));
    host->Object()->SetActive(false);
    // Waking the host again must not bring back the routine that its sleep ended.
    host->Object()->SetActive(true);
    RunFrames();
    EXPECT_THAT(frames, ElementsAre());
}

TEST_F(Routines, AnExceptionEndsTheWholeNestAndNothingElse) {
    host->StartRoutine(AfterThrow());
    host->StartRoutine(NoteAfter(NextFrame{}));
    RunFrames(2);
    EXPECT_THAT(TakeErrors(), ElementsAre("jammed"));
    EXPECT_THAT(frames, ElementsAre(1));
}

TEST(Clock, AJitteringFrameHasOneStepAndALongOneIsClamped) {
    // One clock for all rows, so time left over from a frame carries into the next. Five seconds
    // give 6 steps and not hundreds.
    Time time;
    for (const auto& [seconds, expectedSteps] : {std::pair{0.015f, 1}, {0.018f, 1}, {0.016f, 1}, {5.f, 6}}) {
        time.BeginFrame(seconds);
        int steps = 0;
        while (time.NextStep()) ++steps;
        EXPECT_EQ(steps, expectedSteps) << seconds;
    }
}

}  // namespace
}  // namespace fb
