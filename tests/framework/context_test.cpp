/*
 * Loads, adds and destroys contexts and checks what they share, what each keeps for itself and
 * what ends with them. The fixture sets the bindings only after the first context exists, so Pong
 * is bound in the later contexts and never answers from GameRoot. FlowSignals is a cross-context
 * singleton: a dispatch through the first context reaches the commands of the other contexts that
 * are alive. Commands that wait, listen or delay are then used to see that nothing of a removed
 * level goes on running.
 */
#include "engine/core/assets.h"
#include "engine/scene/scenes.h"
#include "engine/time/tween.h"
#include "framework/context/implicit_binder.h"
#include "tests/framework/framework_test.h"

namespace fb {
namespace {

struct FlowSignals {
    Signal<> Ping;
    Signal<> LevelSuccess;
};

class Pong : public MVCCommand<> {
    Inject<Journal> journal{this};
    ContextView root{this};

    void Execute() override { journal->Write("pong in " + root->Name()); }
};

class FadeOut : public MVCCommand<> {
    Inject<IUpdateProvider> updateProvider{this};
    Inject<Journal> journal{this};

    void Execute() override {
        Retain();
        updateProvider->StartRoutine(this, Fade());
    }
    // Release runs the rest of the sequence before it returns, and that unloads the level this
    // routine belongs to. The routine still gets to write "released", but it must not resume after
    // the next frame.
    Routine Fade() {
        co_await Seconds{0.1f};
        Release();
        journal->Write("released");
        co_await NextFrame{};
        journal->Write("outlived its context");
    }
};

class UnloadLevel : public MVCCommand<> {
    Inject<Journal> journal{this};

    void Execute() override {
        Scenes::Unload("TestLevel");
        // Written after the unload, so the journal must remain usable until Execute has returned.
        journal->Write("unloaded");
    }
};

class PongLater : public MVCCommand<> {
    void Execute() override {
        tween::Delay(this, 1, [this] { commandBinder->RunCommand<Pong>(); });
    }
};

class Updater : public MVCCommand<> {
    Inject<IUpdateProvider> updateProvider{this};
    Inject<FlowSignals> signals{this};
    Inject<Journal> journal{this};

    void Execute() override {
        Retain();
        Listen(signals->Ping, [this] { journal->Write("updater"); });
        // Leaves both a signal connection and an entry in the update provider behind, so a test
        // can check that removing the context clears them.
        updateProvider->AddUpdateScheduledAction(this, 100, nullptr, nullptr);
    }
};

class Contexts : public FrameworkTest {
protected:
    Contexts() {
        Assets::Provide("Scenes/TestLevel", R"({"children": {"LevelRoot": {"components": {"TestRoot": {}}}}})");
        TestContext::bindings = [](MVCContext& context) {
            // Each later context makes this call; the first one creates the signals and the others
            // receive the same object.
            const auto shared = context.injectionBinder->BindCrossContextSingletonSafely<FlowSignals>();
            context.commandBinder->Bind(shared->Ping).To<Pong>();
        };
    }

    MVCContext& LoadLevel() {
        Scenes::LoadAdditiveAsync("TestLevel");
        // The scene is loaded asynchronously, so LevelRoot can be looked up only after frames have
        // run.
        RunFrames();
        return *World::FindObject("LevelRoot")->Require<TestRoot>()->context();
    }
    // Needs a context made after the fixture's constructor, since it is such a context that binds
    // FlowSignals.
    FlowSignals& Signals() { return *first->GetComponent<FlowSignals>(); }
};

TEST_F(Contexts, ShareCrossContextSingletonsAndKeepTheirOwnUpdateProviders) {
    MVCContext& level = LoadLevel();
    MVCContext& ui = AddContext("UIRoot");

    EXPECT_EQ(level.GetComponent<Journal>(), journal);
    EXPECT_EQ(ui.GetComponent<FlowSignals>().get(), &Signals());
    EXPECT_EQ(ui.functionBinder, first->functionBinder);
    EXPECT_NE(level.updateProvider, first->updateProvider);
    EXPECT_NE(level.updateProvider, ui.updateProvider);
    EXPECT_TRUE(level.RootObject()->Find("Updater[LevelRoot]"));
    EXPECT_EQ(level.implicitBinder->Assembly, &AnnotatedAssembly::Framework());
    // Asking for a type without a binding gives null here and does not throw.
    EXPECT_EQ(level.GetComponent<Pong>(), nullptr);
}

TEST_F(Contexts, ALevelMadeAgainBindsNoSignalTwice) {
    LoadLevel().commandBinder->RunCommand<Updater>();
    AddContext("UIRoot").RootObject()->KeepAcrossScenes();
    Signals().Ping.Dispatch();
    // The updater comes first because typed listeners run before the plain ones that the binders
    // use. After the level is loaded again it answers behind UIRoot, as its binding is now the
    // newer one, and it answers once.
    EXPECT_THAT(journal->Take(), ElementsAre("updater", "pong in LevelRoot", "pong in UIRoot"));

    Scenes::Unload("TestLevel");
    Signals().Ping.Dispatch();
    EXPECT_THAT(journal->Take(), ElementsAre("pong in UIRoot"));

    LoadLevel();
    Signals().Ping.Dispatch();
    EXPECT_THAT(journal->Take(), ElementsAre("pong in UIRoot", "pong in LevelRoot"));
}

TEST_F(Contexts, ASequenceReleasedFromARoutineCanUnloadItsOwnContext) {
    const Handle<MVCContext> level = &LoadLevel();
    // Weak pointers, so that the test does not itself keep the binder and the update provider
    // alive.
    const std::weak_ptr<IMVCCommandBinder> binder = level->commandBinder;
    const std::weak_ptr<IUpdateProvider> updates = level->updateProvider;
    level->commandBinder->RunCommand<Updater>();
    level->commandBinder->Bind(Signals().LevelSuccess).To<FadeOut, UnloadLevel, Pong>().InSequence();

    Signals().LevelSuccess.Dispatch();
    RunSeconds(0.5f);

    // "unloaded" comes first because UnloadLevel runs inside the Release call in Fade. Pong, the
    // last command of the sequence, no longer runs.
    EXPECT_THAT(journal->Take(), ElementsAre("unloaded", "released"));
    EXPECT_FALSE(level);
    EXPECT_TRUE(binder.expired());
    EXPECT_TRUE(updates.expired());
}

TEST_F(Contexts, ADelayThatOutlivesItsLevelRunsNoCommand) {
    LoadLevel().commandBinder->RunCommand<PongLater>();
    Scenes::Unload("TestLevel");
    RunSeconds(1.1f);

    EXPECT_THAT(journal->lines, IsEmpty());
    EXPECT_THAT(log.warnings, ElementsAre("Pong was not run: its context has been removed"));
}

TEST_F(Contexts, AContextAfterTheFirstOneIsGoneStartsAfresh) {
    // The test's own pointer must be given up, or the old journal would stay alive and the last
    // check would fail.
    const std::weak_ptr<Journal> oldJournal = std::exchange(journal, nullptr);
    first->RootObject()->Destroy();
    RunFrames();
    MVCContext& next = AddContext("NextRoot");

    EXPECT_EQ(CrossContext::FirstContext(), &next);
    EXPECT_EQ(ViewOperationHandler::FirstMVCContext(), &next);
    EXPECT_TRUE(oldJournal.expired());
}

TEST_F(Contexts, LaunchComesWithTheFirstFrameAndSendsTheEventBeforeTheSignal) {
    // Listening this late still works, because launch waits for the first frame. Two frames are
    // run and each line appears once, so the second frame does not launch again.
    first->coreContextSignals->Start.AddListener(&owner, [&] { journal->Write("signal"); });
    first->dispatcher->On(ContextEvent::START).Add(&owner, [&] { journal->Write("event"); });
    RunFrames(2);

    EXPECT_THAT(journal->Take(), ElementsAre("event", "signal"));
}

enum class Radio { MAYDAY };
const EnumNames& NamesOf(Radio) {
    static const EnumNames names{{Radio::MAYDAY, "MAYDAY"}};
    return names;
}

TEST_F(Contexts, ABridgedEventReachesEveryContextOnce) {
    MVCContext& level = LoadLevel();
    first->dispatcher->On(Radio::MAYDAY).Add(&owner, [&] { journal->Write("game"); });
    level.dispatcher->On(Radio::MAYDAY).Add(&owner, [&] { journal->Write("level"); });

    level.dispatcher->Dispatch(Radio::MAYDAY);
    EXPECT_THAT(journal->Take(), ElementsAre("level"));

    // Before this call the event stays within the level. Afterwards it also reaches the first
    // context, while the level still hears it only once.
    level.CrossContextEvent<Radio>();
    level.dispatcher->Dispatch(Radio::MAYDAY);
    EXPECT_THAT(journal->Take(), ElementsAre("level", "game"));
}

}  // namespace
}  // namespace fb
