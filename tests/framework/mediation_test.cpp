/*
 * Puts views into the scene and checks when mediators are registered and removed, and with which
 * context. Mediators write to the journal on both occasions, so its lines show the order and any
 * repetition. The fixture sets its bindings after the first context has been made, so LampView is
 * bound only in contexts added later. The pool tests and the fault test bind directly on the first
 * context instead.
 */
#include "framework/kernel/errors.h"
#include "framework/views/pool_views.h"
#include "tests/framework/framework_test.h"

namespace fb {

// Templates name these, so they cannot be anonymous.
struct LampView : MVCView {
    Event<int> onClick;
};
struct SpawnerView : MVCPoolView {};
struct TokenView : MVCPoolableView {};

namespace {

struct LampSignals {
    Signal<int> Clicked;
};

class LampMediator : public Mediator<LampView> {
    Inject<Journal> journal{this};
    Inject<LampSignals> signals{this};

    void OnRegister() override {
        journal->Write("register in " + contextView->Name());
        // The connection belongs to a registration: it ends when the mediator is removed and is
        // made again when the view comes back.
        Forward(view->onClick, signals->Clicked);
    }
    void OnRemove() override { journal->Write("remove"); }
};

// Fits on either kind of mediator, because it asks only for the MVCView abstraction. Its binding
// must therefore use ToAbstraction<MVCView>.
template <class Base>
class Witness : public Base {
    MediatedView<MVCView> anyView{this};
    Inject<Journal> journal{this};

    void OnRegister() override { journal->Write("register " + anyView->Object()->Name()); }
    void OnRemove() override { journal->Write("remove"); }
};

class Mediation : public FrameworkTest {
protected:
    Mediation() {
        Register<LampView, SpawnerView, TokenView>();
        TestContext::bindings = [](MVCContext& context) {
            context.injectionBinder->BindCrossContextSingletonSafely<LampSignals>();
            context.mediationBinder->Bind<LampView>().To<LampMediator>();
        };
    }

    // The lamp has two roots above it, this level's and GameRoot, which makes it possible to see
    // that the nearest one is chosen. The spawned root object is named Test.
    SceneObject* SpawnLevel() {
        return Spawn(R"({"components": {"TestRoot": {}}, "children": {"Lamp": {"components": {"LampView": {}}}}})",
                     first->RootObject());
    }
    std::shared_ptr<IObjectPoolModel> BindPool() {
        return first->injectionBinder->BindCrossContextSingletonSafely<IObjectPoolModel, ObjectPoolModel>();
    }
};

TEST_F(Mediation, AViewGetsItsMediatorFromTheNearestRootWhicheverWakesFirst) {
    SpawnLevel();
    EXPECT_THAT(journal->Take(), ElementsAre("register in Test"));

    // Components wake in order, so this one adds the view before the root beside it has had its create hook.
    struct EarlyBird : Component {
        void OnCreate() override { SceneObject::Create("Lamp", Object())->Add<LampView>(); }
    };
    SceneObject* late = SceneObject::Create("LateRoot");
    // Kept inactive until both components are added, so that they wake together and in the order
    // of adding.
    late->SetActive(false);
    late->Add<EarlyBird>();
    late->Add<TestRoot>();
    late->SetActive(true);
    RunFrames();
    EXPECT_THAT(journal->Take(), ElementsAre("register in LateRoot"));
}

TEST_F(Mediation, ConnectionsEndOnDisableAndComeBackOnce) {
    SceneObject* lamp = SpawnLevel()->Find("Lamp");
    // Refers to the event inside the view, which stays in place while the object is switched off
    // and on.
    const auto& click = lamp->Get<LampView>()->onClick;
    first->GetComponent<LampSignals>()->Clicked.AddListener(&owner, [&](int n) { journal->Write(std::to_string(n)); });
    journal->Take();

    click(1);
    lamp->SetActive(false);
    click(2);
    lamp->SetActive(true);
    click(3);
    lamp->Parent()->Destroy();
    RunFrames();

    // 2 is missing because the lamp was inactive, and 3 appears once, so the connection was not
    // doubled. Destroying an active lamp writes "remove" twice, once for being disabled and once
    // for being destroyed.
    EXPECT_THAT(journal->Take(), ElementsAre("1", "remove", "register in Test", "3", "remove", "remove"));
}

TEST_F(Mediation, ADisabledViewRegistersWhenItStarts) {
    // The object is active but the view is disabled, so running frames registers nothing until the
    // view is enabled.
    SceneObject* lamp = Spawn(R"({"components": {"LampView": {"enabled": false}}})", AddContext("Level").RootObject());
    RunFrames();
    EXPECT_THAT(journal->lines, IsEmpty());

    lamp->Get<LampView>()->SetEnabled(true);
    RunFrames();
    EXPECT_THAT(journal->Take(), ElementsAre("register in Level"));
}

TEST_F(Mediation, AViewAddedBeforeThereIsABinderWaitsForTheNextContextToStart) {
    // The view does not register by itself, so the explicit calls below are what puts it in the
    // queue.
    LampView* lamp = Spawn(R"({"components": {"LampView": {"registerWithContext": false}}})")->Get<LampView>();
    MVCContext unfinished;
    // This context was never started and has no mediation binder, so the view has to wait. Adding
    // it twice still gives one registration, and Second takes it from the queue, which leaves
    // nothing for Third.
    unfinished.AddView(*lamp);
    unfinished.AddView(*lamp);
    AddContext("Second");
    AddContext("Third");

    EXPECT_THAT(journal->Take(), ElementsAre("register in Second"));
}

TEST_F(Mediation, ALiteMediatorGetsItsViewAsTheAbstractionAndAPoolViewIsInjected) {
    const auto pool = BindPool();
    first->mediationBinder->BindView<SpawnerView>().ToAbstraction<MVCView>().To<Witness<MediatorLite>>();
    SceneObject* spawner = SceneObject::Create("Spawner", first->RootObject());
    // The pool has to be bound before the view is added, as the view receives it at that moment.
    EXPECT_EQ(spawner->Add<SpawnerView>()->Pool.Get(), pool.get());

    spawner->SetActive(false);
    spawner->SetActive(true);
    spawner->Destroy();
    RunFrames();
    EXPECT_THAT(journal->Take(), ElementsAre("register Spawner", "remove", "register Spawner", "remove", "remove"));
}

TEST_F(Mediation, APooledViewTakenAgainInTheSameFrameGetsANewMediator) {
    first->mediationBinder->Bind<TokenView>().ToAbstraction<MVCView>().To<Witness<ComponentMediator>>();
    const auto pool = BindPool();
    pool->Pool("Token", Spawn(R"({"components": {"TokenView": {}}})"), 1);

    // Returned and taken again before a frame has passed, so the old mediator component may still
    // be there when the new one is added. After the frames only the new one is left.
    pool->Return(pool->Get("Token", first->RootObject()));
    SceneObject* token = pool->Get("Token", first->RootObject());
    // The view is registered already, so this call logs a message and adds no second mediator.
    token->Get<TokenView>()->Initialize();
    RunFrames();

    EXPECT_THAT(journal->Take(), ElementsAre("register Token", "remove", "register Token"));
    EXPECT_EQ(token->GetAll<ComponentMediator>().size(), 1u);
    EXPECT_EQ(log.Count("already been registered with context!"), 1);
}

TEST_F(Mediation, FaultsInTheWiringAreReported) {
    // There is no root above this object, and the error names the object that looked for a
    // context.
    SceneObject::Create("Stray")->Add<LampView>();
    EXPECT_THAT(TakeErrors(), ElementsAre("Context cannot be found by Stray"));

    TokenView* token = SceneObject::Create("Token", first->RootObject())->Add<TokenView>();
    first->AddView(*token);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("bind Token (TokenView) without a mediation")));

    // A view cannot be its own mediator. The mistake is found when the view registers, not when it
    // is bound, and unlike the two faults above it throws.
    first->mediationBinder->Bind<TokenView>().To<TokenView>();
    EXPECT_THAT([&] { token->Initialize(); }, ThrowsWith<MediationException>("TokenViewmapped to itself."));
}

}  // namespace
}  // namespace fb
