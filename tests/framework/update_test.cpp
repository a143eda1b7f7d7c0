/*
 * Checks the per-frame services of a context: the fixed, normal and late update lists, routines,
 * countdowns and reusable processes. Callbacks are tied to an owner, and the fixture is an Owner
 * itself, so it can register its own methods and writers. Each callback writes a line to the
 * journal, and the tests compare the lines after a known number of frames. The two process types
 * at the end cover work done as a routine and work done by update hooks.
 */
#include "framework/processes/process.h"
#include "tests/framework/framework_test.h"

namespace fb {
namespace {

class Updates : public FrameworkTest, public Owner {
public:
    void Late() { journal->Write("late"); }

protected:
    // Never ends by itself, so it stops only when its provider drops it. Calling it runs nothing
    // yet; the first number is written once a provider has started it.
    Routine Count() {
        for (int i = 1;; ++i) {
            journal->Write(std::to_string(i));
            co_await NextFrame{};
        }
    }
    // The line is captured by value, since the writer is called long after the argument is gone.
    std::function<void()> Writer(std::string line) {
        return [this, line] { journal->Write(line); };
    }

    std::shared_ptr<IUpdateProvider> provider = first->updateProvider;
    std::shared_ptr<IProcessProvider> processes = first->processProvider;
};

TEST_F(Updates, TheThreeListsRunInFrameOrder) {
    provider->AddLateUpdate(this, &Updates::Late);
    // Adding the same method twice counts twice, and one removal takes away one of them, so a
    // single "late" remains.
    provider->AddLateUpdate(this, &Updates::Late);
    provider->RemoveLateUpdate(this, &Updates::Late);
    provider->AddUpdate(this, Writer("update"));
    provider->AddFixedUpdate(this, Writer("step"));
    RunFrames();

    EXPECT_THAT(journal->Take(), ElementsAre("step", "update", "late"));
}

TEST_F(Updates, EverythingEndsWithTheRootAndLaterCallsAreHarmless) {
    provider->StartRoutine(this, Count());
    provider->AddLateUpdate(this, &Updates::Late);
    // Destruction takes effect only after the frame in progress, so the routine still reaches 2
    // and the late update still runs once.
    first->RootObject()->Destroy();
    RunFrames();
    EXPECT_THAT(journal->Take(), ElementsAre("1", "2", "late"));

    provider->AddUpdate(this, Writer("update"));
    // After the root has gone, a new routine counts as finished from the start and a new countdown
    // is not running, and neither ever calls back.
    EXPECT_TRUE(provider->StartRoutine(this, Count()).IsDone());
    EXPECT_FALSE(provider->AddUpdateScheduledAction(this, 0, nullptr, Writer("done"))->IsRunning());
    RunFrames(2);
    EXPECT_THAT(journal->lines, IsEmpty());
}

TEST_F(Updates, ACountdownTicksOnceMoreBeforeItCompletes) {
    const auto action = provider->AddUpdateScheduledAction(this, 2.5f * Time::kStep, Writer("tick"), Writer("done"));
    action->AddOnComplete(Writer("also done"));
    RunFrames(2);
    // Two ticks come before this change of the remaining time and two after it. The five frames
    // are more than it needs, so a repeated tick or completion would show.
    action->UpdateRemainingTime(1.5f * Time::kStep);
    RunFrames(5);

    EXPECT_THAT(journal->Take(), ElementsAre("tick", "tick", "tick", "tick", "done", "also done"));
    EXPECT_FALSE(action->IsRunning());
    // A finished countdown also takes itself off the update list.
    EXPECT_FALSE(provider->Updates().HasListeners());
}

TEST_F(Updates, ACountdownThatIsRemovedOrLosesItsOwnerNeverCompletes) {
    std::shared_ptr<IScheduledUpdateAction> action;
    // The countdown removes itself in its own tick, and the completion that was due must not
    // follow. The callback holds the variable by reference because it is assigned only after this
    // call returns.
    action = provider->AddUpdateScheduledAction(
        this, 0, [&] { provider->RemoveUpdateScheduledAction(action); }, Writer("removed"));
    auto mortal = std::make_unique<Owner>();
    provider->AddUpdateScheduledAction(mortal.get(), 0, Writer("tick"), Writer("orphan"));
    // The owner dies before the first frame, so not even the tick is written.
    mortal.reset();
    RunFrames(2);

    EXPECT_THAT(journal->lines, IsEmpty());
}

class Errand : public RoutineProcess<Errand> {
    Inject<Journal> journal{this};

    // The method hides the type of the same name inside the class, so the return type has to be
    // qualified.
    fb::Routine Routine() override {
        journal->Write("off");
        co_await NextFrame{};
    }
};

TEST_F(Updates, AProcessIsReusedOnceItHasBeenReturned) {
    const auto errand = processes->Get<Errand>();
    errand->Start();
    // A second start during a run is ignored: the journal shows "off" once.
    errand->Start();
    RunFrames(2);
    EXPECT_THAT(journal->Take(), ElementsAre("off"));
    // The routine has ended by now, but nobody has returned the process, so the provider must hand
    // out another.
    EXPECT_NE(processes->Get<Errand>(), errand);

    EXPECT_TRUE(processes->Return(*errand));
    EXPECT_FALSE(processes->Return(*errand));
    EXPECT_EQ(processes->Get<Errand>(), errand);

    // With AutoReturn set, the process goes back by itself when its routine ends. Clearing the
    // inactive ones then drops it from the provider. The test still holds it, so a new process
    // cannot have the same address by chance.
    errand->AutoReturn = true;
    errand->Start();
    RunFrames();
    EXPECT_FALSE(errand->IsActive());
    processes->ClearInactive();
    EXPECT_NE(processes->Get<Errand>(), errand);
}

class Patrol : public UpdatedProcess<Patrol> {
public:
    int frames = 0;

private:
    Inject<Journal> journal{this};

    // With frames at 0 it asks to return while it is still being started.
    void OnStart(bool& shouldReturn) override { shouldReturn = frames == 0; }
    void OnUpdate(bool& shouldReturn) override {
        journal->Write("update");
        shouldReturn = --frames == 0;
    }
    void OnLateUpdate(bool&) override { journal->Write("late"); }
};

TEST_F(Updates, AnUpdatedProcessGetsNoStepAfterItAsksToReturn) {
    const auto patrol = processes->Get<Patrol>();
    patrol->Start();
    EXPECT_FALSE(patrol->IsStarted());

    // The process returned itself on starting, so Get hands out the same object, now with two
    // frames to run: update and late in the first, then in the second an update that counts down
    // to 0 and no late.
    processes->Get<Patrol>()->frames = 2;
    patrol->Start();
    RunFrames(4);
    EXPECT_THAT(journal->Take(), ElementsAre("update", "late", "update"));

    // Waiting in the provider, it cannot be returned, but it still must not run.
    patrol->Start();
    RunFrames(2);
    EXPECT_THAT(journal->lines, IsEmpty());
}

}  // namespace
}  // namespace fb
