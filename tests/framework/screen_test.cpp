/*
 * Checks how screens are opened, replaced, closed and recorded in the history. A test sends
 * requests through ScreenSignals or the screen model, RunFrames lets the manager act on them, and
 * the journal collects an "open" line from the mediator and a "close" line from the OnPanelClosed
 * listener. MakeCanvas has to run first, since it fills in the manager, the model and the signals
 * that the other helpers use. With SyncLoad off, a test can also act while a load is still
 * pending.
 */
#include "engine/core/assets.h"
#include "framework/screens/base_ui_context.h"
#include "framework/screens/screen_binder.h"
#include "framework/screens/screen_signals.h"
#include "framework/screens/screen_view.h"
#include "tests/framework/framework_test.h"

namespace fb {

struct NoticeView : MVCScreenViewWith<int> {};

namespace {

class NoticeMediator : public Mediator<NoticeView> {
    Inject<Journal> journal{this};

    void OnRegister() override {
        // The parameter is optional, and the line ends after the key when the request brought
        // none.
        journal->Write("open " + view->vo->Key +
                       (view->screenParam ? fmt::format(" with {}", *view->screenParam) : ""));
    }
};

class Screens : public FrameworkTest {
protected:
    // NoticeView is registered so that the panel data can name it. The panels have scale 3 so that
    // a test can see it being reset to 1, and Bare has no view at all.
    Screens() {
        Register<NoticeView>();
        for (const char* path : {"Screens/A", "Screens/B", "Screens/C"})
            Assets::Provide(path, R"({"scale": 3, "components": {"NoticeView": {}}})");
        Assets::Provide("Screens/Bare", "{}");
    }

    // Layers are numbered without the inactive one, so Back is 0 and Front is 1, and 2 is already
    // out of range. Splash is named by the manager but is no layer. fmt writes a bool as true or
    // false, which is also how JSON spells it.
    void MakeCanvas(bool syncLoad) {
        canvas = Spawn(R"({"components": {"DefaultUICanvasRoot": {}}})");
        manager = Spawn(fmt::format(R"({{
            "components": {{"ScreenManager": {{"SyncLoad": {}, "SplashScreen": "Splash"}}}},
            "children": {{
                "Back": {{"components": {{"ScreenLayer": {{}}}}}},
                "Unused": {{"active": false, "components": {{"ScreenLayer": {{}}}}}},
                "Front": {{"components": {{"ScreenLayer": {{}}}}}},
                "Splash": {{}}
            }}}})",
                                    syncLoad),
                        canvas);
        // Ties the view type to key C, which is why opening NoticeView by type below brings up C.
        first->GetComponent<IMVCScreenBinder>()->Bind<NoticeView>("C").To<NoticeMediator>();
        model = first->GetComponent<IScreenModel>();
        signals = first->GetComponent<ScreenSignals>();
        signals->OnPanelClosed.AddListener(
            &owner, [this](std::string key, int layer) { journal->Write(fmt::format("close {} on {}", key, layer)); });
    }

    void Request(std::string key, int layer) { signals->OpenPanel.Dispatch({std::move(key), layer, false}); }
    void Open(std::string key, int layer) {
        Request(std::move(key), layer);
        RunFrames();
    }

    SceneObject* canvas = nullptr;
    SceneObject* manager = nullptr;
    std::shared_ptr<IScreenModel> model;
    std::shared_ptr<ScreenSignals> signals;
};

TEST_F(Screens, AScreenOpensOnALaterFrameAndReplacesOnlyItsOwnLayer) {
    MakeCanvas(false);
    Request("A", 0);
    // The value true keeps B out of the history, and 42 travels to the view as its parameter.
    signals->OpenPanel.Dispatch({"B", 1, true, 42});
    // With SyncLoad off, nothing opens inside the dispatch itself.
    EXPECT_THAT(journal->lines, IsEmpty());
    RunFrames();
    Open("C", 1);

    EXPECT_THAT(journal->Take(), ElementsAre("open A", "open B with 42", "close B on 1", "open C"));
    // A stays open on layer 0 while C replaces B on layer 1. B appears in the journal but not in
    // the history.
    EXPECT_EQ(model->GetHistoryData(), "A,C,");
    EXPECT_TRUE(model->HasScreenOpened("A"));
    EXPECT_FALSE(model->HasScreenOpened("B"));
    EXPECT_EQ(manager->Find("Front")->ChildCount(), 1);
    EXPECT_EQ(manager->Find("Front/C")->LocalScale(), kOne);
}

TEST_F(Screens, ReopeningAShownKeyReportsTheCloseTwiceAndKeepsTheFirstHistoryEntry) {
    MakeCanvas(true);
    for (int i = 0; i < 2; ++i) Open("A", 0);
    EXPECT_THAT(journal->Take(), ElementsAre("open A", "close A on 0", "close A on 0", "open A"));
    EXPECT_EQ(model->GetHistoryData(), "A,A,");

    // A third opening leaves the history as it was, with two entries and not three.
    Open("A", 0);
    EXPECT_EQ(model->GetHistoryData(), "A,A,");
}

TEST_F(Screens, ClearingALayerDropsItsPendingLoadsButNotLaterOnes) {
    MakeCanvas(false);
    Request("A", 0);
    Request("B", 1);
    // Drops the load of A that is waiting for layer 0, while B on layer 1 goes on. Clearing layer
    // 9, which does not exist, has no effect, and C is requested after the clearing and so still
    // opens.
    signals->ClearLayerPanel.Dispatch(0);
    signals->ClearLayerPanel.Dispatch(9);
    Request("C", 0);
    RunFrames(2);

    EXPECT_THAT(journal->Take(), ElementsAre("open B", "open C"));
}

TEST_F(Screens, APanelThatDestroysItselfLeavesWithoutAReport) {
    MakeCanvas(true);
    Open("A", 0);
    // The object is destroyed directly and not through the manager. The model must still forget
    // the panel, but no close is reported.
    model->GetScreen<NoticeView>()->Object()->Destroy();
    RunFrames();

    EXPECT_THAT(model->CurrentPanels(), IsEmpty());
    EXPECT_THAT(journal->Take(), ElementsAre("open A"));
}

TEST_F(Screens, GoingBackShowsThePreviousPanelAgain) {
    MakeCanvas(true);
    for (const char* key : {"A", "B", "C"}) Open(key, 0);
    journal->Take();
    // Three steps back over three entries: the first two show B and then A, and the third finds
    // only A left and changes nothing.
    for (int i = 0; i < 3; ++i) {
        signals->GoBackScreen.Dispatch();
        RunFrames();
    }

    EXPECT_THAT(journal->Take(), ElementsAre("close C on 0", "open B", "close B on 0", "open A"));
    EXPECT_EQ(model->GetHistoryData(), "A,");
}

TEST_F(Screens, AScreenOpensByTypeAlsoOnACanvasThatWasMadeAgain) {
    MakeCanvas(true);
    canvas->Destroy();
    RunFrames();
    // MakeCanvas adds its listener again, so the earlier one is taken off first; otherwise a close
    // could be written twice.
    signals->OnPanelClosed.RemoveAllOf(&owner);
    MakeCanvas(true);
    Open("A", 1);

    const auto exclusive = std::make_shared<PanelVO>();
    exclusive->RemoveAll = true;
    // RemoveAll closes A on layer 1 although the exclusive screen opens on another layer. The next
    // opening on layer 1 reports the close of A once more and leaves the exclusive screen alone.
    model->OpenScreen<NoticeView>(exclusive, 7);
    model->OpenScreen<NoticeView>(1, false);
    EXPECT_THAT(journal->Take(), ElementsAre("open A", "close A on 1", "open C with 7", "close A on 1", "open C"));
}

TEST_F(Screens, TheSplashClosesAlsoWhileTheManagerIsDisabled) {
    MakeCanvas(true);
    // Closing the splash must not depend on the manager being enabled.
    manager->Get<MVCView>()->SetEnabled(false);
    signals->CloseSplashLayer.Dispatch();
    RunFrames();

    EXPECT_EQ(manager->Find("Splash"), nullptr);
}

TEST_F(Screens, BadRequestsAreLoggedAndRecordNothing) {
    MakeCanvas(false);
    // Six bad requests give seven errors, because the type without a mapping is reported first as
    // missing and then as a null panel. None of them may reach the history or the list of current
    // panels.
    Open("", 0);
    Open("A", 2);
    Open("A", -1);
    Open("Missing", 0);
    Open("Bare", 0);
    model->OpenScreen<MVCScreenView>(0, false);

    EXPECT_THAT(TakeErrors(),
                ElementsAre("Panel is null", "There is no layer 2", "There is no layer -1",
                            "LoadFromResources! Panel not found!! Missing", HasSubstr("This is not a view!"),
                            "Screen Mapping Not Found! with this key: MVCScreenView", "Panel is null"));
    EXPECT_THAT(model->History(), IsEmpty());
    EXPECT_THAT(model->CurrentPanels(), IsEmpty());
}

}  // namespace
}  // namespace fb
