/*
 * Tests signals and the injection binder on their own, without an engine or a context. The signal
 * tests record the order in which the kinds of listener run and what adding or removing a listener
 * twice does. The binder tests use Tank, which writes to a bound journal when it is built and
 * scrapped, so that its lifetime can be read from the lines.
 */
#include "framework/kernel/errors.h"
#include "tests/framework/framework_test.h"

namespace fb {
namespace {

struct Ear : Owner {
    void Hear(int number) { heard.push_back(number); }

    std::vector<int> heard;
};

TEST(Signal, RunsListenersThenOneShotsThenPlainListeners) {
    Signal<int> signal;
    Owner owner;
    Journal journal;
    signal.plainListeners.Add(&owner, [&](SignalBase&, const AnyValues& values) {
        journal.Write(fmt::format("plain {}", values.at(0).As<int>()));
    });
    signal.AddOnce(&owner, [&] {
        journal.Write("once");
        // Added while the one-shots are running, so it waits for the next dispatch: "once more"
        // belongs to 2, not to 1.
        signal.AddOnce(&owner, [&] { journal.Write("once more"); });
    });
    signal.AddListener(&owner, [&] { journal.Write("typed"); });

    for (int number : {1, 2, 3}) signal.Dispatch(number);

    EXPECT_THAT(journal.lines,
                ElementsAre("typed", "once", "plain 1", "typed", "once more", "plain 2", "typed", "plain 3"));
}

TEST(Signal, KeepsAMethodOnceAndRemovesItFromBothLists) {
    Signal<int> signal;
    Ear ear;
    signal.AddListener(&ear, &Ear::Hear);
    // Adding the same method again has no effect, so 1 is heard once. AddOnce then puts the method
    // in the other list as well, and a single RemoveListener clears both, so 2 is not heard.
    signal.AddListener(&ear, &Ear::Hear);
    signal.Dispatch(1);
    signal.AddOnce(&ear, &Ear::Hear);
    signal.RemoveListener(&ear, &Ear::Hear);
    signal.Dispatch(2);

    EXPECT_THAT(ear.heard, ElementsAre(1));
}

struct IFuel {
    virtual ~IFuel() = default;
    int litres = 7;
};
struct IArmour {
    virtual ~IArmour() = default;
    int thickness = 9;
};
struct Tank : IFuel, IArmour, Injectable {
    void PostConstruct() override { journal->Write("built"); }
    void Deconstruct() override { journal->Write("scrapped"); }

    Inject<Journal> journal{this};
};

TEST(InjectionBinder, MakesASingletonOnceForAllItsKeys) {
    InjectionBinder binder;
    const auto journal = std::make_shared<Journal>();
    binder.Bind<Journal>().ToValue(journal);
    binder.Bind<IFuel, IArmour>().To<Tank>().ToSingleton();
    binder.Bind<IFuel>("spare").To<Tank>();

    EXPECT_EQ(binder.GetInstance<IArmour>()->thickness, 9);
    // The two interfaces are different parts of a Tank with different addresses, so one pointer is
    // cast across before they are compared.
    EXPECT_EQ(dynamic_cast<IArmour*>(binder.GetInstance<IFuel>().get()), binder.GetInstance<IArmour>().get());
    EXPECT_THAT(journal->Take(), ElementsAre("built"));

    EXPECT_NE(binder.GetInstance<IFuel>("spare"), binder.GetInstance<IFuel>("spare"));
    binder.UnbindAll();
    // The two spare tanks account for both "built" lines. Only the singleton is scrapped, since
    // the binder does not deconstruct instances that it made anew for each request.
    EXPECT_THAT(journal->Take(), ElementsAre("built", "built", "scrapped"));
}

TEST(InjectionBinder, ReplacesOnlyAWeakBinding) {
    InjectionBinder binder;
    binder.Bind<IFuel>().To<Tank>().Weak();
    // Replaces the weak binding without an error. The new one is not weak, so a third Bind of the
    // same key throws.
    binder.Bind<IFuel>().To<IFuel>();

    EXPECT_EQ(binder.GetInstance<IFuel>()->litres, 7);
    EXPECT_THROW(binder.Bind<IFuel>(), BinderException);
}

// Needs itself as a singleton, so building it would never end if the binder did not notice the
// loop.
struct Snake : Injectable {
    Inject<Snake> tail{this};
};

TEST(InjectionBinder, SaysWhatIsWrongWithTheWiring) {
    InjectionBinder binder;
    binder.Bind<Tank>().To<Tank>().ToSingleton();
    binder.Bind<Snake>().To<Snake>().ToSingleton();

    EXPECT_THAT([&] { binder.GetInstance<Tank>(); },
                ThrowsWith<InjectionException>("Tank: there is no binding of type fb::Journal"));
    EXPECT_THAT([&] { binder.GetInstance<Snake>(); }, ThrowsWith<InjectionException>("Snake depends on itself"));
    EXPECT_THAT([] { Tank().journal->Write(""); }, ThrowsWith<InjectionException>("before it was injected"));

    binder.Bind<Journal>().To<Journal>();
    // The earlier failure must leave the singleton binding usable: with a journal bound, the same
    // request now succeeds.
    EXPECT_NO_THROW(binder.GetInstance<Tank>());
}

}  // namespace
}  // namespace fb
