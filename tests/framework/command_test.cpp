/*
 * Runs commands through the first context's command binder and sequencer and checks what they
 * leave in the shared journal. A test binds a signal or an event key to commands, dispatches it
 * and compares the journal lines in order. Script steers the lettered commands: it supplies an
 * action to run inside Execute and collects handles, so a test can release a waiting command
 * later. A handle that has turned false shows that its command is gone. The indexes into
 * Script::made follow the order in which the commands executed, across all runs of a test.
 */
#include "engine/time/tween.h"
#include "framework/commands/command_utils.h"
#include "framework/commands/event_sequencer.h"
#include "framework/commands/runtime_command_bindings.h"
#include "framework/functions/function.h"
#include "framework/kernel/errors.h"
#include "tests/framework/framework_test.h"

namespace fb {
namespace {

/// Lets a test act from inside a command, or reach it afterwards.
struct Script {
    // Keyed by the letter of the command; a letter without an entry does nothing beyond writing
    // its line.
    std::map<char, std::function<void(IMVCCommand&)>> actions;
    // Handles do not keep a command alive, so testing one tells whether the command still exists.
    std::vector<Handle<IMVCCommand>> made;
};

// Writes its letter, followed by the first payload value if there is one: A run by
// numbered.Dispatch(1) writes "A1", and A run without a payload writes "A". That first value must
// be an int.
template <char kName>
class Step : public MVCCommand<> {
    Inject<Journal> journal{this};
    Inject<Script> script{this};

    void Execute() override {
        journal->Write(std::string(1, kName) + (data.empty() ? "" : std::to_string(data[0].template As<int>())));
        // The handle is stored before the action runs, so a command that ends inside its own
        // action is still counted and the later indexes stay right.
        script->made.emplace_back(this);
        // The action is copied out of the map because it may erase its own entry while it runs, as
        // the jump test does. Looking up an unknown letter inserts an empty function, which tests
        // as false.
        if (const auto action = script->actions[kName]) action(*this);
    }
    // Writes the same word for each letter, so a test can count cancelled commands but not tell
    // them apart.
    void Cancel() override { journal->Write("cancel"); }
};
class A : public Step<'A'> {};
class B : public Step<'B'> {};
class C : public Step<'C'> {};

class Greet : public MVCCommand<std::string, int> {
    Inject<Journal> journal{this};

    void Execute(std::string name, int times) override { journal->Write(fmt::format("{} x{}", name, times)); }
};

class Commands : public FrameworkTest {
protected:
    // The script already exists here, because member initialisers run before the constructor body.
    Commands() { first->injectionBinder->Bind<Script>().ToValue(script); }

    // Makes the lettered command hold itself open, so that a test decides when it ends by calling
    // Release through Script::made.
    void RetainIn(char name) { script->actions[name] = &IMVCCommand::Retain; }

    std::shared_ptr<Script> script = std::make_shared<Script>();
    std::shared_ptr<IMVCCommandBinder> binder = first->commandBinder;
    Signal<> signal;
    Signal<int> numbered;
};

TEST_F(Commands, ParallelCommandsAllStartAndOnlyTheRetainedOneStays) {
    // The second To adds to the first, which gives one binding with three commands.
    binder->Bind(signal).To<A, B>().To<C>();
    RetainIn('B');
    signal.Dispatch();

    EXPECT_THAT(journal->Take(), ElementsAre("A", "B", "C"));
    EXPECT_FALSE(script->made[0]);
    script->made[1]->Release();
    EXPECT_FALSE(script->made[1]);
    EXPECT_THAT(journal->lines, IsEmpty());
}

TEST_F(Commands, OverlappingSequencesWaitAndEachKeepsItsPayload) {
    // The two runs interleave in Script::made: A1 is 0, B1 is 1, A2 is 2 and B2 is 3. Releasing 3
    // before 1 therefore gives "C2" before "C1", which shows that each run keeps its own position
    // and its own number.
    binder->Bind(numbered).To<A, B, C>().InSequence();
    RetainIn('B');
    numbered.Dispatch(1);
    numbered.Dispatch(2);
    EXPECT_THAT(journal->Take(), ElementsAre("A1", "B1", "A2", "B2"));

    script->made[3]->Release();
    script->made[1]->Release();
    EXPECT_THAT(journal->Take(), ElementsAre("C2", "C1"));
}

TEST_F(Commands, AReleaseInsideExecuteAdvancesOnceAndHandsOnItsArguments) {
    binder->Bind(signal).To<A, Greet, C>().InSequence();
    script->actions['A'] = [](IMVCCommand& command) {
        command.Retain();
        // The released values become the arguments of the next command's Execute. Greet and C
        // appear once each, so the release and the return from Execute together advance the
        // sequence by one step.
        command.Release({"sergeant", 3});
    };
    signal.Dispatch();

    EXPECT_THAT(journal->Take(), ElementsAre("A", "sergeant x3", "C"));
}

TEST_F(Commands, ACommandWithArgumentsRefusesAListThatDoesNotMatch) {
    binder->Bind(signal).To<Greet>();

    EXPECT_THAT([&] { signal.Dispatch(); }, ThrowsWith<CommandException>("Greet cannot execute with ()"));
    // The second argument of ReactTo is the payload and the third holds the values for Execute.
    // Two ints do not fit (string, int), and the message lists the types that were given.
    EXPECT_THAT([&] { binder->ReactTo(signal, {}, {1, 2}); }, ThrowsWith<CommandException>("(int, int)"));
    EXPECT_THAT(MVCCommandUtils::GetCommandExecuteType<Greet>(), ElementsAre(kTypeKey<std::string>, kTypeKey<int>));
}

TEST_F(Commands, FailEndsTheSequenceAndLeavesAOnceBindingBound) {
    binder->Bind(signal).To<A, B>().InSequence().Once();
    script->actions['A'] = [](IMVCCommand& command) {
        command.Retain();
        command.Fail();
    };
    signal.Dispatch();
    EXPECT_THAT(journal->Take(), ElementsAre("A", "cancel"));
    EXPECT_FALSE(script->made[0]);

    script->actions.clear();
    // The first of these dispatches completes the sequence and so unbinds it; the second finds no
    // binding. Two dispatches therefore write a single "A", "B".
    signal.Dispatch();
    signal.Dispatch();
    EXPECT_THAT(journal->Take(), ElementsAre("A", "B"));
}

TEST_F(Commands, StopEndsEveryRunOfOneTriggerOnly) {
    binder->Bind(numbered).To<A, B>().InSequence();
    binder->Bind(signal).To<A, C>().InSequence();
    RetainIn('A');
    numbered.Dispatch(1);
    numbered.Dispatch(2);
    signal.Dispatch();
    journal->Take();
    // Stop ends this command, so it is kept alive here to allow the Release below, which must not
    // start B. The handles are 0 and 1 for the two numbered runs and 2 for the signal's run, which
    // still goes on to C.
    const auto stopped = script->made[0]->KeepAlive();

    binder->Stop(numbered);
    script->made[0]->Release();
    script->made[2]->Release();

    EXPECT_THAT(journal->Take(), ElementsAre("cancel", "cancel", "C"));
}

TEST_F(Commands, OnceUnbindsWhenAParallelRunHasStartedOrASequenceHasEnded) {
    // A parallel binding is removed as soon as its commands have started, even though A is still
    // retained, so the second signal dispatch writes nothing. The sequence stays bound until one
    // run has ended: 1 and 2 both start, releasing handle 1 ends the first run, and 3 is ignored.
    binder->Bind(signal).To<A>().Once();
    binder->Bind(numbered).To<A>().InSequence().Once();
    RetainIn('A');
    signal.Dispatch();
    signal.Dispatch();
    numbered.Dispatch(1);
    numbered.Dispatch(2);
    script->made[1]->Release();
    numbered.Dispatch(3);

    EXPECT_THAT(journal->Take(), ElementsAre("A", "A1", "A2"));
    // The binder listens through plainListeners, so an empty list shows that unbinding also let go
    // of the signal.
    EXPECT_FALSE(numbered.plainListeners.HasListeners());
}

TEST_F(Commands, JumpsGoForwardAndBack) {
    binder->Bind(signal).To<A, B, C>().InSequence();
    script->actions['A'] = [](IMVCCommand& command) { command.Jump<C>(); };
    script->actions['C'] = [&](IMVCCommand& command) {
        // Without this the second C would jump back again, and the sequence would never end.
        script->actions.erase('C');
        command.JumpBack<B>();
    };
    signal.Dispatch();

    EXPECT_THAT(journal->Take(), ElementsAre("A", "C", "B", "C"));
}

TEST_F(Commands, ABadJumpIsLoggedAndLeavesTheSequenceWaiting) {
    binder->Bind(signal).To<A, B, C>().InSequence();
    RetainIn('B');
    signal.Dispatch();
    const Handle<IMVCCommand> waiting = script->made[1];

    // Three refusals while B waits: Greet is not in the sequence, A lies behind B and so cannot be
    // reached by a forward jump, and B cannot jump back to itself. They are logged instead of
    // thrown, and the later release still moves on to C.
    waiting->Jump<Greet>();
    waiting->Jump<A>();
    waiting->JumpBack<B>();
    EXPECT_THAT(TakeErrors(), ElementsAre("There is no command in sequence -Greet", "Recursive Jump Detected! B => A",
                                          "Recursive Jump Detected! B => B"));
    EXPECT_THAT(journal->Take(), ElementsAre("A", "B"));

    waiting->Release();
    EXPECT_THAT(journal->Take(), ElementsAre("C"));
}

struct Unit {
    virtual ~Unit() = default;
    std::string name = "unit";
};
struct Medic : Unit {
    Medic() { name = "medic"; }
};

// Payload fields are filled by type, so the signal may send its values in another order than the
// fields have here.
class Heal : public MVCCommand<> {
    Payload<int> amount{this};
    Payload<std::shared_ptr<Unit>> unit{this};
    Inject<Journal> journal{this};

    void Execute() override { journal->Write(fmt::format("{} +{}", unit->name, *amount)); }
};

TEST_F(Commands, PayloadsArriveByTypeAndAreNotLeftForLaterCommands) {
    Signal<std::shared_ptr<Unit>, int> healed;
    binder->Bind(healed).To<Heal>();
    healed.Dispatch(std::make_shared<Medic>(), 5);
    EXPECT_THAT(journal->Take(), ElementsAre("medic +5"));

    binder->Bind(numbered).To<Heal>();
    // The unit from the earlier dispatch must not be found again. With only an int sent, the unit
    // field fails; with no payload at all, amount fails first because it is declared first.
    EXPECT_THAT([&] { numbered.Dispatch(1); }, ThrowsWith<InjectionException>("no payload of type std::shared_ptr<"));
    EXPECT_THAT([&] { binder->RunCommand<Heal>(); }, ThrowsWith<InjectionException>("no payload of type int"));
}

TEST_F(Commands, ABadPayloadReachesListenersButNoCommand) {
    Signal<int, int> twins;
    Signal<Handle<SceneObject>> target;
    binder->Bind(twins).To<A>();
    binder->Bind(target).To<A>();
    binder->Bind(numbered).To<A>();
    // Typed listeners run before the plain listener of the binder, so this one has been called by
    // the time the null value is refused.
    target.AddListener(&owner, [&] { journal->Write("listener"); });

    EXPECT_THAT([&] { twins.Dispatch(1, 2); },
                ThrowsWith<SignalException>("attempted to map more than one value of type: int in Command: fb::"));
    EXPECT_THAT([&] { target.Dispatch(nullptr); },
                ThrowsWith<SignalException>("SignalCommandBinder attempted to bind a null value from a signal"));
    // A bool is not accepted in place of the int that the signal declares.
    EXPECT_THAT([&] { binder->ReactTo(numbered, {true}); },
                ThrowsWith<SignalException>("Could not find an unused injectable value"));
    EXPECT_THAT(journal->Take(), ElementsAre("listener"));
}

TEST_F(Commands, OnlyASignalCanBeBoundAndOnlyOnce) {
    struct Alarm : Signal<> {};
    binder->Bind<Alarm>().To<A>();
    EXPECT_THROW(binder->Bind<Alarm>(), BinderException);
    EXPECT_THROW(binder->Bind("alarm"), BinderException);

    // A signal bound by its type is also available as a component. The second dispatch, after
    // Unbind, writes nothing.
    first->GetComponent<Alarm>()->Dispatch();
    binder->Unbind<Alarm>();
    first->GetComponent<Alarm>()->Dispatch();
    EXPECT_THAT(journal->Take(), ElementsAre("A"));
}

TEST_F(Commands, ACommandThatNeverRetainsStillGetsItsDelayedCall) {
    script->actions['A'] = [&](IMVCCommand& command) {
        // The pending delay keeps the command alive although it never retained, so the reference
        // is still valid when the call comes. Once the call is over the command goes.
        tween::Delay(&command, 1, [&command] { command.commandBinder->RunCommand<Greet>("late", 1); });
    };
    binder->RunCommand<A>();
    RunSeconds(1.1f);

    EXPECT_THAT(journal->Take(), ElementsAre("A", "late x1"));
    EXPECT_FALSE(script->made[0]);
}

// Stays alive through its connections alone, as it never calls Retain. With no end signal it lasts
// until the first report.
class Watch : public MVCCommand<Signal<int>*, Signal<>*> {
    Inject<Journal> journal{this};
    Inject<Script> script{this};

    void Execute(Signal<int>* report, Signal<>* end) override {
        script->made.emplace_back(this);
        ListenOnce(*report, &Watch::OnReport);
        if (!end) return;
        Listen(*end, [this] {
            // Releasing before writing checks that the command survives until its own listener has
            // returned. The release also ends the report connection, so a later number is not
            // written.
            Release();
            journal->Write("ended");
        });
    }
    void OnReport(int number) { journal->Write(fmt::format("report {}", number)); }
};

TEST_F(Commands, AListeningCommandLivesUntilItsConnectionsEnd) {
    binder->RunCommand<Watch>(&numbered, nullptr);
    numbered.Dispatch(1);
    numbered.Dispatch(2);
    binder->RunCommand<Watch>(&numbered, &signal);
    signal.Dispatch();
    numbered.Dispatch(3);

    EXPECT_THAT(journal->Take(), ElementsAre("report 1", "ended"));
    EXPECT_FALSE(script->made[0]);
    EXPECT_FALSE(script->made[1]);
}

enum class Order { CHARGE, RETREAT };
// These names let a binding text such as "<type>.RETREAT" stand for the enum value.
const EnumNames& NamesOf(Order) {
    static const EnumNames names{{Order::CHARGE, "CHARGE"}, {Order::RETREAT, "RETREAT"}};
    return names;
}

TEST_F(Commands, TheSequencerRunsBindingsMadeFromTexts) {
    RuntimeCommandBindings bindings(*first->sequencer);
    bindings.AddEnum<Order>();
    bindings.AddCommand<A>();
    bindings.AddCommand<B>();
    const std::string a(kTypeKey<A>->fullName), b(kTypeKey<B>->fullName), order(kTypeKey<Order>->fullName);
    // The three lists are the keys, the commands and the options. The commands run one after
    // another without any option that asks for it: A4 waits, B4 follows its release with the same
    // payload, and then Once removes the binding, so 5 runs nothing.
    bindings.Consume({{order + ".RETREAT"}, {a, b}, {"Once"}});
    bindings.Consume({{"whistle"}, {b}});
    EXPECT_THAT([&] { bindings.Consume({{"drum"}, {"Nobody"}}); }, ThrowsWith<BinderException>("\n Command:Nobody"));

    RetainIn('A');
    first->dispatcher->Dispatch(Order::CHARGE);
    first->dispatcher->Dispatch(Order::RETREAT, 4);
    first->dispatcher->Dispatch("whistle");
    script->made[0]->Release();
    first->dispatcher->Dispatch(Order::RETREAT, 5);
    EXPECT_THAT(journal->Take(), ElementsAre("A4", "B", "B4"));
}

class AddUp : public MVCFunction<int, int> {
    int total = 0;

    int Execute(int amount) override {
        // Retaining must not make the binder use this instance again: runs with 2 and then 3 give
        // 2 and 3, not 2 and 5.
        Retain();
        return total += amount;
    }
};

class NameUnit : public MVCVoidFunction<> {
    Inject<Unit> unit{this};
    Inject<Journal> journal{this};

    void Execute() override { journal->Write(unit->name); }
};

TEST_F(Commands, AFunctionIsNewEachTimeAndSeesNoLocalBindingOfALaterContext) {
    MVCContext& level = AddContext("LevelRoot");
    EXPECT_EQ(level.functionBinder->Run<AddUp>(2), 2);
    EXPECT_EQ(level.functionBinder->Run<AddUp>(3), 3);

    // The binding is kept so that it can be widened afterwards. While it is local to the level,
    // the function cannot see it, because the function binder is shared by the contexts;
    // CrossContext makes it visible.
    auto medic = level.injectionBinder->Bind<Unit>().To<Medic>();
    EXPECT_THROW(level.functionBinder->Run<NameUnit>(), InjectionException);
    medic.CrossContext();
    level.functionBinder->Run<NameUnit>();
    EXPECT_THAT(journal->Take(), ElementsAre("medic"));
}

}  // namespace
}  // namespace fb
