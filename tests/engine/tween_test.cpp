/*
 * Runs tweens for an exact number of frames and checks values, positions and the order of
 * callbacks. Most tests record callbacks as single letters in one shared string, so a missing,
 * doubled or misplaced call changes the text. The program's operator new is replaced as well,
 * which lets one test prove that restarting tweens allocates nothing.
 */
#include "engine/time/tween.h"

#include <atomic>
#include <cstdlib>
#include <new>

#include "engine/core/enum_names.h"
#include "tests/support/engine_test.h"

namespace {

/// Every allocation of this test program through `new`, counted so that a test can see where none may happen. The
/// address sanitizer keeps its own books on `new`, and the count is left to the optimised build.
std::atomic<int64_t> allocations = 0;

#ifdef __SANITIZE_ADDRESS__
constexpr bool kCountsAllocations = false;
#else
constexpr bool kCountsAllocations = true;
#endif

}  // namespace

#ifndef __SANITIZE_ADDRESS__
void* operator new(std::size_t size) {
    ++allocations;
    // malloc may return null for a size of zero, while new has to return a pointer that is not
    // null, so one byte is asked for instead.
    if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
    throw std::bad_alloc();
}
// The compiler takes a replacement's own call of free for a mismatch.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* memory) noexcept { std::free(memory); }
#pragma GCC diagnostic pop
void operator delete(void* memory, std::size_t) noexcept { ::operator delete(memory); }
#endif

namespace fb {
namespace {

class Tweens : public EngineTest {
protected:
    // The callback holds a pointer to the fixture, so the notes must outlive the tweens. An upper
    // or wrong letter never appears by itself: each mark comes from one named callback.
    Tween::Callback Note(char mark) {
        return [this, mark] { notes += mark; };
    }

    SceneObject* object = SceneObject::Create("Thing");
    std::string notes;
};

TEST(Eases, AreContinuousAndHitKnownValues) {
    // Goes through the names of the enum, so an ease that is added there is tested as well. The
    // range reaches a little past 0 and 1 to catch a jump at either end.
    for (const EnumNames::Member& member : NamesOf(Ease{}).Members()) {
        const auto ease = static_cast<Ease>(member.number);
        for (float t = -0.01f; t < 1.01f; t += 0.001f)
            ASSERT_NEAR(Evaluate(ease, t), Evaluate(ease, t + 0.001f), 0.03f) << member.name << " at " << t;
    }
    EXPECT_FLOAT_EQ(Evaluate(Ease::OutQuad, 0.5f), 0.75f);
    EXPECT_FLOAT_EQ(Evaluate(Ease::InQuart, 0.5f), 0.0625f);
    EXPECT_NEAR(Evaluate(Ease::InOutSine, 0.25f), 0.1464f, 1e-3f);
    EXPECT_NEAR(Evaluate(Ease::OutBack, 0.58f), 1.1f, 1e-3f);
    EXPECT_NEAR(Evaluate(Ease::OutBounce, 0.5f), 0.7656f, 1e-3f);
    EXPECT_NEAR(Evaluate(Ease::OutElastic, 0.15f), 1.3536f, 1e-3f);
}

TEST_F(Tweens, RestartingAFullPileEveryFrameAllocatesNothing) {
    if (!kCountsAllocations) GTEST_SKIP() << "the sanitizer counts allocations its own way";
    constexpr int kPile = 600;
    // Room for 4800 marks in advance, so that the notes themselves do not allocate during the
    // measurement.
    notes.reserve(8 * kPile);
    const int64_t atStart = allocations;
    std::vector<SceneObject*> tags;
    for (int i = 0; i < kPile; ++i) tags.push_back(SceneObject::Create("Tag", object));
    // Shows that the counter works: if it stood still, the zero expected at the end would prove
    // nothing.
    ASSERT_GT(allocations, atStart + kPile) << "allocations are counted";
    const auto restart = [&] {
        for (SceneObject* tag : tags) {
            tween::Kill(tag);
            tween::LocalMoveY(&owner, tag, 2, 0.3f).After(0.05f).OnEnd(Note('e'));
            tween::Scale(&owner, tag, 1.2f, 0.3f).Loops(2, Loop::Yoyo);
        }
        RunFrames();
    };
    // Two rounds before counting let the storage reach the size it needs, as the second already
    // kills and replaces a full pile.
    restart();
    restart();
    const int64_t before = allocations;
    for (int frame = 0; frame < 3; ++frame) restart();
    EXPECT_EQ(allocations - before, 0);
    // Five rounds, of which the first has nothing to kill; the other four each end 600 tweens with
    // an OnEnd.
    EXPECT_EQ(std::ranges::count(notes, 'e'), 4 * kPile) << "each kill still ends the tween";
}

TEST_F(Tweens, AxesCombineOnAnInactiveObjectAndADelayedOneReadsItsStartLate) {
    object->SetActive(false);
    tween::MoveX(&owner, object, 4, 1);
    tween::MoveY(&owner, object, 10, 0.5f).Eased(Ease::Linear);
    tween::MoveY(&owner, object, -4, 0.5f)
        .Eased(Ease::Linear)
        .Relative()
        .After(0.5f)
        .OnComplete(Note('c'))
        .OnEnd(Note('e'));
    RunSeconds(0.5f);
    // Without an ease given, x has covered 0.75 of its 4 units at half time, which makes 3.
    EXPECT_NEAR(Distance(object->Position(), {3, 10, 0}), 0, 1e-3f);
    RunFrames(29);
    EXPECT_EQ(notes, "");
    RunFrames();
    // The delayed tween reads y when it starts, at 10, and goes 4 down to 6. Had it read y when it
    // was made, it would have started from 0.
    EXPECT_NEAR(Distance(object->Position(), {4, 6, 0}), 0, 1e-3f);
    EXPECT_EQ(notes, "ce");
}

TEST_F(Tweens, LoopsRestartReverseOrAddUp) {
    struct Case {
        Loop kind;
        int count;
        // The value after 1.25 seconds, a quarter into the second loop, and after 3.5 seconds. An
        // endless yoyo is then halfway through its fourth pass, at 0.5; three incremental loops
        // have added up to 3.
        float inSecondLoop, last;
    };
    for (const Case& each : {Case{Loop::Restart, 2, 0.25f, 1},
                             {Loop::Yoyo, 2, 0.75f, 0},
                             {Loop::Yoyo, 3, 0.75f, 1},
                             {Loop::Incremental, 3, 1.25f, 3},
                             {Loop::Yoyo, Tween::kForever, 0.75f, 0.5f}}) {
        float value = -1;
        const Tween tween = tween::Value(&owner, 0, 1, 1, [&](float v) { value = v; });
        tween.Eased(Ease::Linear).Loops(each.count, each.kind);
        RunSeconds(1.25f);
        EXPECT_NEAR(value, each.inSecondLoop, 1e-3f);
        RunSeconds(2.25f);
        EXPECT_NEAR(value, each.last, 1e-3f);
        EXPECT_EQ(tween.IsActive(), each.count == Tween::kForever);
        tween.Kill();
    }
}

TEST_F(Tweens, EachFollowsItsOwnClock) {
    tween::Delay(&owner, 0.1f, Note('g'));
    tween::Delay(&owner, 0.1f, Note('r')).Unscaled();
    // Based on speed, 15 is units per second: 30 units take 2 seconds, or 120 frames, so the mark
    // must come in the last single frame below and not in the 119 before it.
    tween::Move(&owner, object, {0, 0, 30}, 15).SpeedBased().InPhysicsStep().OnComplete([this] {
        notes += Time::IsInStep() ? 'p' : '?';
    });
    Time::SetScale(0);
    RunSeconds(1);
    EXPECT_EQ(notes, "r");
    EXPECT_EQ(object->Position(), kZero);
    Time::SetScale(1);
    RunFrames(119);
    EXPECT_EQ(notes, "rg");
    RunFrames();
    EXPECT_EQ(notes, "rgp");
}

TEST_F(Tweens, RotationsTakeTheShortWayUnlessRelative) {
    object->SetRotation(Euler(0, 350, 0));
    tween::RotateAngles(&owner, object, {0, 10, 0}, 1).Eased(Ease::Linear);
    RunSeconds(0.5f);
    // From 350 to 10 degrees the short way leads over 0, where it is at half time.
    EXPECT_NEAR(Angle(object->Rotation(), kNoRotation), 0, 0.2f);
    RunSeconds(0.5f);
    tween::LocalRotateAngles(&owner, object, {0, 340, 0}, 1).Eased(Ease::Linear).Relative();
    RunSeconds(0.5f);
    // Relative turns are not shortened: half of 340 is 170, which added to the 10 from before
    // gives 180.
    EXPECT_NEAR(Angle(object->Rotation(), Euler(0, 180, 0)), 0, 0.2f);
    tween::Kill(object);
    tween::Rotate(&owner, object, Euler(0, 270, 0), 1).Eased(Ease::Linear);
    RunSeconds(0.5f);
    EXPECT_NEAR(Angle(object->Rotation(), Euler(0, 225, 0)), 0, 0.2f);
}

TEST_F(Tweens, ASequenceRunsItsPartsAndDiesWithTheTargetOfAny) {
    const auto hop = [&] {
        return tween::Sequence(&owner)
            .Insert(0, tween::MoveY(&owner, object, 5, 0.8f).Relative())
            .Append(tween::MoveY(&owner, object, -5, 0.8f).Relative().OnEnd(Note('p')))
            .OnComplete(Note('c'))
            .OnEnd(Note('e'));
    };
    hop();
    RunSeconds(0.8f);
    EXPECT_NEAR(object->Position().y, 5, 1e-3f);
    RunSeconds(0.8f);
    EXPECT_EQ(object->Position().y, 0);
    // The part ends before the sequence completes, and the sequence's own end comes last.
    EXPECT_EQ(notes, "pce");

    const Tween second = hop();
    RunSeconds(1);
    tween::Kill(object);
    EXPECT_TRUE(second.IsDone());
    RunSeconds(1);
    // Killing the target one second in ends the part and the sequence, adding "pe" without a "c".
    // The object stays where it was, above 1.
    EXPECT_EQ(notes, "pcepe");
    EXPECT_GT(object->Position().y, 1);
}

TEST_F(Tweens, PunchesAndShakesEndAtRestEvenWhenCutShort) {
    tween::PunchScale(&owner, object, Vec3(0.3f), 0.3f, 1, 1);
    RunFrames(6);
    EXPECT_NEAR(object->LocalScale().x, 1.3f, 1e-3f);
    RunFrames(12);
    EXPECT_EQ(object->LocalScale(), kOne);

    float highest = 0;
    for (int hit = 0; hit < 50; ++hit) {
        // Each shake is cut off after 4 of its 12 frames. If a kill left the offset in place,
        // fifty of them would add up, and the object would not come back to exactly zero.
        tween::Kill(object);
        tween::ShakePosition(&owner, object, kUp * 0.35f, 0.2f, 1);
        RunFrames(4);
        highest = std::max(highest, std::abs(object->Position().y));
    }
    RunSeconds(0.2f);
    EXPECT_NEAR(highest, 0.33f, 0.03f);
    EXPECT_EQ(object->Position(), kZero);
}

TEST_F(Tweens, EndSilentlyWithTheirTargetOrOwner) {
    auto other = std::make_unique<Owner>();
    tween::Scale(&owner, object, 2, 1).OnEnd(Note('t'));
    const Tween call = tween::Delay(other.get(), 0.5f, Note('o')).OnEnd(Note('o'));
    object->Destroy();
    other.reset();
    EXPECT_TRUE(call.IsDone());
    // Killing a tween that has already ended does nothing, so no mark is added here either.
    call.Kill();
    RunSeconds(2);
    EXPECT_EQ(notes, "");
}

TEST_F(Tweens, CallbacksMayKillStartAndThrow) {
    Tween self;
    self = tween::Value(&owner, 0, 1, 1, [&](float) { self.Kill(); }).OnEnd(Note('s'));
    // Runs for a second but is expected to report one error, so the first exception has to end it.
    tween::Value(&owner, 0, 1, 1, [](float) { throw std::runtime_error("broken"); });
    Tween restarted;
    const Tween killed = tween::MoveX(&owner, object, 1, 1).OnComplete(Note('!')).OnEnd([&] {
        // Started on the same object while Kill(object) is still at work. The new tween must
        // survive that call, and its "r" comes after 0.1 seconds, before the "d" at 0.2.
        restarted = tween::MoveZ(&owner, object, 1, 0.1f).OnComplete(Note('r'));
    });
    tween::Kill(object);
    tween::Delay(&owner, 0.2f, Note('d'));
    killed.Kill();  // Its slot belongs to another by now.
    EXPECT_TRUE(restarted.IsActive());
    RunSeconds(2);
    EXPECT_EQ(notes, "srd");
    EXPECT_EQ(TakeErrors().size(), 1u);
}

TEST_F(Tweens, KeepACommandAliveAndCanBeAwaited) {
    struct Command : RoutineHost, std::enable_shared_from_this<Command> {
        // Needs the command to be held by a shared_ptr already, as shared_from_this throws
        // otherwise.
        std::shared_ptr<void> KeepAlive() override { return shared_from_this(); }
        Routine Grow(SceneObject* object) {
            co_await tween::Scale(this, object, 2, 0.5f);
            tween::Delay(this, 1, [object] { object->SetName("Grown"); });
        }
    };
    auto command = std::make_shared<Command>();
    command->StartRoutine(command->Grow(object));
    // Gives up the last pointer outside. From here the running tween and then the delay keep the
    // command alive, for 0.5 and 1 seconds: it still exists at 1.4 and is gone at 1.6.
    const std::weak_ptr<Command> watched = std::exchange(command, nullptr);
    RunSeconds(1.4f);
    EXPECT_FALSE(watched.expired());
    RunSeconds(0.2f);
    EXPECT_EQ(object->Name(), "Grown");
    EXPECT_TRUE(watched.expired());
}

}  // namespace
}  // namespace fb
