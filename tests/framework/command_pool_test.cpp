/*
 * Checks how a pool grows, what it does at its limit and what it accepts back, then how the
 * command binder draws commands from one. The pool gets new instances from the injection binder,
 * so it has to be injected before it can grow.
 */
#include "framework/commands/command_pool.h"

#include "framework/commands/mvc_command_binder.h"
#include "framework/kernel/errors.h"
#include "tests/framework/framework_test.h"

namespace fb {
namespace {

struct Cartridge : Injectable, IRestorable {
    void Restore() override { ++restores; }
    int restores = 0;
};
// Derives from the pooled type to show that a subclass is refused as well.
struct Tracer : Cartridge {};

struct CountingCommand : MVCCommand<> {
    Inject<Journal> journal{this};
    Payload<int> number{this};
    int runs = 0;

    void Execute() override {
        journal->Write(fmt::format("run {} with {}", ++runs, *number));
        // A negative number keeps the command in use after Execute, until the test releases it.
        if (*number < 0) Retain();
    }
};

class CommandPool : public FrameworkTest {
protected:
    CommandPool() {
        // Not a singleton, so the pool gets a new object each time it asks.
        first->injectionBinder->Bind<Cartridge>().To<Cartridge>();
        first->injectionBinder->injector.Inject(pool);
    }

    std::vector<int> CountsWhileTaking(int count) {
        std::vector<int> counts;
        while (std::ssize(counts) < count && pool.GetInstance()) counts.push_back(pool.instanceCount());
        return counts;
    }

    MVCPool pool{PoolType::Of<Cartridge>()};
};

TEST_F(CommandPool, GrowsAsTold) {
    // The count doubles when nothing is free: the third taking grows 2 to 4, the fourth uses the
    // spare, and the fifth grows 4 to 8. Five of eight are then out, so three are free.
    EXPECT_THAT(CountsWhileTaking(5), ElementsAre(1, 2, 4, 4, 8));
    EXPECT_EQ(pool.available(), 3);

    pool.Clean();
    // A fixed size is filled at the first taking, and a fourth one overflows.
    pool.size = 3;
    EXPECT_THAT(CountsWhileTaking(3), ElementsAre(3, 3, 3));
    EXPECT_THAT([&] { pool.GetInstance(); }, ThrowsWith<PoolException>("A pool has overflowed its limit."));
    pool.overflowBehavior = PoolOverflowBehavior::WARNING;
    testing::internal::CaptureStdout();
    EXPECT_FALSE(pool.GetInstance());
    EXPECT_THAT(testing::internal::GetCapturedStdout(), HasSubstr("WARNING: A pool has overflowed"));

    // Restore also lifts the limit of 3, or the fourth taking below would overflow.
    pool.Restore();
    pool.inflationType = PoolInflationType::INCREMENT;
    EXPECT_THAT(CountsWhileTaking(4), ElementsAre(1, 2, 3, 4));
}

TEST_F(CommandPool, RestoresWhatComesBackAndRefusesStrangers) {
    const auto older = pool.GetInstance(), newer = pool.GetInstance();
    // The second return of older and the stranger are ignored, so two are free. The last one
    // returned comes out first.
    for (const MVCPool::Instance& each : {newer, older, older, MVCPool::Instance(std::make_shared<Cartridge>())})
        pool.ReturnInstance(each);
    EXPECT_EQ(pool.available(), 2);
    EXPECT_EQ(pool.GetInstance(), older);
    EXPECT_EQ(static_cast<Cartridge&>(*older).restores, 1);

    EXPECT_THAT([&] { pool.Add(std::make_shared<Tracer>()); }, ThrowsWith<PoolException>("Pool Type mismatch"));
    EXPECT_THAT([&] { pool.Remove(std::make_shared<Tracer>()); }, ThrowsWith<PoolException>("of the wrong Type"));
    // An instance can be removed while it is out, and removing one twice changes nothing.
    EXPECT_EQ(pool.Remove(older).instanceCount(), 1);
    EXPECT_EQ(pool.Remove(newer).Remove(newer).instanceCount(), 0);
    EXPECT_THAT([] { MVCPool(PoolType::Of<Cartridge>()).GetInstance(); },
                ThrowsWith<PoolException>("has no instance provider"));
}

TEST_F(CommandPool, TheBinderReusesACommandWithEachRunsPayloadButNotWhileItIsRetained) {
    const auto commands = std::make_shared<MVCPool>(PoolType::Of<CountingCommand>());
    const auto command = std::make_shared<CountingCommand>();
    // One instance and no growth, so the binder cannot hide a busy command behind a new one.
    commands->Add(command).size = 1;
    commands->overflowBehavior = PoolOverflowBehavior::IGNORE;
    dynamic_cast<MVCCommandBinder&>(*first->commandBinder).pools[kTypeKey<CountingCommand>] = commands;
    Signal<int> signal;
    first->commandBinder->Bind(signal).To<CountingCommand>().Pooled();

    signal.Dispatch(7);
    signal.Dispatch(-1);
    // The run with -1 still holds the single command. The pool gives null, which the binder turns
    // into an exception.
    EXPECT_THAT([&] { first->commandBinder->ReactTo(signal, {8}); },
                ThrowsWith<CommandException>("could not be instantiated"));
    command->Release();
    signal.Dispatch(9);
    // The run numbers go on to 3, which shows that one object served all three, each with its own
    // payload.
    EXPECT_THAT(journal->Take(), ElementsAre("run 1 with 7", "run 2 with -1", "run 3 with 9"));
}

}  // namespace
}  // namespace fb
