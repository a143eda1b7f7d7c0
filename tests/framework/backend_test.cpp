#include "framework/backend/backend_processors.h"
#include "framework/commands/event_sequencer.h"
#include "tests/framework/framework_test.h"

namespace fb {
namespace {

const std::string kLogin(BackendServiceFunctions::kLogin);

// The default password is the text that the log test searches for, so a request made with plain
// Credentials can be traced.
struct Credentials {
    std::string password = "hunter2";

    void ListFields(Fields& fields) { fields("password", password); }
};

struct EchoProcessor : IRequestProcessor {
    std::string Command() const override { return std::string(ResProcessorGroups::kAmazonAuth); }
    void Process(const std::string& command, const std::string& data) override {
        // Answers before Request returns, with the request's own data as the entity. The first
        // test can therefore expect a resolved promise without running a frame.
        GenericResponseVO response(true);
        response.SetData(data);
        Service->SetResponse(command, response);
    }
};

struct AskScoreCommand : MVCCommand<> {
    Inject<IBackendService> backend{this};
    Inject<Journal> journal{this};

    void Execute() override {
        // The handler runs after Execute has ended, when the answer comes, and reads it under the
        // same command name.
        backend->Request("game_score").Then(this, [this] { journal->Write(backend->GetData("game_score")); });
    }
};

class Backend : public FrameworkTest {
protected:
    Backend() {
        InjectionBinder& binder = *first->injectionBinder;
        // The signals are bound before GetInstance builds the service.
        signals = binder.BindCrossContextSingletonSafely<BackendServiceSignals>();
        // Both types lead to one singleton, so a command that injects the interface talks to the
        // same object as service.
        binder.Bind<IBackendService, BackendService>().To<BackendService>().ToSingleton();
        service = binder.GetInstance<BackendService>();
        // The stub is a plain member that the binder did not create, so its injections are filled
        // by hand.
        binder.injector.Inject(stub);
    }

    std::shared_ptr<BackendServiceSignals> signals;
    std::shared_ptr<BackendService> service;
    DummyBackendService stub;
};

TEST_F(Backend, ARequestGoesThroughItsGroupsProcessorAndItsAnswerIsReadOnce) {
    service->AddProcessor(std::make_shared<EchoProcessor>());
    service->AddProcessor(std::make_shared<EchoProcessor>());
    EXPECT_EQ(log.Count("already has proccessor for amazon-auth"), 1);

    // This command is outside the processor's group, so nothing answers it and its promise stays
    // open.
    EXPECT_FALSE(service->Request("other_login").IsDone());
    EXPECT_TRUE(service->Request(kLogin, Credentials{"abc"}).IsResolved());
    const auto response = service->GetData<GenericResponseVO>(kLogin);
    EXPECT_EQ(response.responseCode, ResponseCode::Success);
    EXPECT_EQ(response.GetData<Credentials>()->password, "abc");
    // The read above took the answer away. A second one finds an empty string, or a response that
    // still has the code New.
    EXPECT_EQ(service->GetData(kLogin), "");
    EXPECT_EQ(service->GetData<GenericResponseVO>(kLogin).responseCode, ResponseCode::New);

    service->AddProcessor(std::make_shared<DefaultProcessor>());
    service->Request("default");
    EXPECT_THAT(service->ClearList, ElementsAre("socket_default"));
}

TEST_F(Backend, AnAnswerReachesTheListenerThenTheNewestPromiseThenTheSignal) {
    // The answer below is to plain score. The listener for game_score hears it and the one for
    // other_score, added later, does not.
    service->Listen("game_score", [this] { journal->Write("listener"); });
    service->Listen("other_score", [this] { journal->Write("second listener"); });
    signals->ResponseHelper.AddListener(&owner, [this](std::string command) { journal->Write("signal " + command); });
    // A second request for the same command takes the place of the first, whose promise is then
    // never settled by the answer.
    const Promise<> replaced = service->Request("score");
    service->Request("score").Then(&owner, [this] { journal->Write("promise"); });
    service->SetResponse("score", Data(1));
    EXPECT_THAT(journal->Take(), ElementsAre("listener", "promise", "signal score"));
    EXPECT_FALSE(replaced.IsDone());

    first->commandBinder->RunCommand<AskScoreCommand>();
    RunFrames();
    service->SetResponse("game_score", Data(12));
    EXPECT_THAT(journal->Take(), ElementsAre("12", "signal game_score"));
    first->commandBinder->RunCommand<AskScoreCommand>();  // Never answered, and must not leak.
}

TEST_F(Backend, TheLogShowsDataExceptThatOfALogin) {
    DefaultProcessor processor;
    // The processor is not added to the service, so it has to be given one here.
    processor.Service = service.get();
    // The log adds up over both rounds, so the login must come first: its count of 0 could not
    // hold after game_save had written the password five times.
    for (const std::string& command : {kLogin, std::string("game_save")}) {
        service->Request(command, Credentials());
        service->Send(command, Credentials());
        stub.Request(command, Credentials());
        stub.Send(command, Credentials());
        processor.Process(command, "hunter2");
        EXPECT_EQ(log.Count("hunter2"), command == kLogin ? 0 : 5);
    }
    EXPECT_EQ(log.Count("***"), 5);
}

TEST_F(Backend, TheResponseProcessorLogsWhatIsNoSuccess) {
    first->sequencer->Bind("answered").To<ResponseProcessor>();
    const auto process = [this] { first->sequencer->ReactTo("answered", {"game_save"}); };
    service->SetResponse("game_save", GenericResponseVO(false));
    process();
    EXPECT_EQ(log.Count(R"({"success":false,"errorMessage":"","responseCode":0,"entity":""})"), 1);
    // The first run consumed the answer, so this one finds none and logs that a promise got there
    // before it.
    process();
    EXPECT_EQ(log.Count("SAVE request is overrided by a promise"), 1);

    service->SetResponse("game_save", Data("nonsense"));
    // Text that is no response object both throws and leaves one error in the log.
    EXPECT_THROW(process(), DataError);
    EXPECT_EQ(TakeErrors().size(), 1u);
}

TEST_F(Backend, OnlyPushedCommandsBecomeEvents) {
    constexpr std::string_view kCommands[] = {"socketlisten_gift", "game_save"};
    // Of the two commands only the one starting with socketlisten_ gets an entry. An answer named
    // gift is then raised as the event socketlisten_gift.
    BackendServiceListener listener(kCommands);
    first->injectionBinder->injector.Inject(listener);
    first->dispatcher->On("socketlisten_gift").Add(&owner, [this](const AnyValue&) { journal->Write("gift"); });
    service->SetResponse("gift", Data());
    EXPECT_THAT(journal->Take(), ElementsAre("gift"));
    EXPECT_EQ(service->ExtensionMap.size(), 1u);
}

TEST_F(Backend, TheStubAnswersAMomentLaterAndKeepsItsAnswer) {
    const Promise<> promise = stub.Request("game_save");
    // Three frames are too short for the stub's delay, and a further 0.1 seconds is enough.
    RunFrames(3);
    EXPECT_FALSE(promise.IsDone());
    RunSeconds(0.1f);
    EXPECT_TRUE(promise.IsResolved());
    // Reading twice gives the same answer, unlike the service, which hands an answer out once.
    for (int read = 0; read < 2; ++read) EXPECT_THAT(stub.GetData("game_save"), HasSubstr("\"responseCode\":1"));
}

}  // namespace
}  // namespace fb
