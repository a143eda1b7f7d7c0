/*
 * Checks three UI parts of the framework on a live canvas: timed view transitions, a confirm
 * dialog that is opened by a signal and answered by a simulated tap, and containers that follow
 * the screen's safe area. Each test changes the scene or the input, moves time on with RunFrames
 * and reads the scene objects back. The canvas is built before the test body and holds a screen
 * manager with a single layer. Callbacks write to the journal, so that their number and order can
 * be compared.
 */
#include "engine/core/assets.h"
#include "engine/platform/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "framework/panels/animated_view.h"
#include "framework/panels/canvas_safe_area.h"
#include "framework/panels/confirm_panel.h"
#include "framework/screens/screen_signals.h"
#include "tests/framework/framework_test.h"

namespace fb {
namespace {

class Panels : public FrameworkTest {
protected:
    SceneObject* canvas = Spawn(R"({"components": {"Canvas": {}, "DefaultUICanvasRoot": {}}, "children": {
        "Screens": {"components": {"ScreenManager": {"SyncLoad": true}}, "children": {"Layer": {"components": {"ScreenLayer": {}}}}}}})");
};

TEST_F(Panels, TransitionsRunWhileTheGameIsPausedUnlessToldOtherwise) {
    canvas->Get<IMVCRoot>()->context()->mediationBinder->Bind<MVCAnimatedView>();
    Time::SetScale(0);
    // Doubled braces come out of fmt as single ones, so an empty string gives "MVCAnimatedView":
    // {} with its default fields, and any other text lands between those braces.
    const auto spawn = [this](std::string_view fields) {
        return Spawn(
            fmt::format(
                R"({{"components": {{"CanvasGroup": {{}}, "MVCAnimatedView": {{{}}}}}, "children": {{"Body": {{}}}}}})",
                fields),
            canvas);
    };
    SceneObject* popping = spawn(R"("TransitionType": "Scale")")->Child(0);
    CanvasGroup* fading = spawn("")->Get<CanvasGroup>();
    // Without independent time the fade follows game time, which stands still at scale 0, so alpha
    // is still 0 after all 31 frames.
    CanvasGroup* waiting = spawn(R"("UseIndependentTime": false)")->Get<CanvasGroup>();
    SceneObject* interrupted = spawn("");
    EXPECT_FLOAT_EQ(popping->LocalScale().x, 0.7f);

    // Fifteen frames end in the middle of the transitions: the fade is near 0.75, and the body
    // that began at scale 0.7 has shot past 1 before it settles there.
    RunFrames(15);
    EXPECT_NEAR(fading->alpha, 0.75f, 0.01f);
    EXPECT_GT(popping->LocalScale().x, 1);
    // Only the view component goes. The object keeps its CanvasGroup, whose alpha stays near the
    // value it had reached instead of going on to 1.
    interrupted->Get<MVCView>()->Destroy();
    RunFrames(16);
    EXPECT_FLOAT_EQ(popping->LocalScale().x, 1);
    EXPECT_FLOAT_EQ(fading->alpha, 1);
    EXPECT_FLOAT_EQ(waiting->alpha, 0);
    EXPECT_NEAR(interrupted->Get<CanvasGroup>()->alpha, 0.77f, 0.03f);
}

TEST_F(Panels, ATapOnAConfirmPanelCallsBackAndClosesIt) {
    Assets::Provide("GUI/Sprites/Ask", R"({"extends": "Icons/Info"})");
    Assets::Provide("Screens/Confirm", R"({
        "components": {"ConfirmPanel": {"TitleLabel": "Title", "Icon": "Picture"}},
        "children": {
            "Title": {"rect": [0, 400, 600, 100], "text": "Sure?"},
            "Picture": {"rect": [0, 200, 1, 1], "components": {"Image": {}}},
            "Yes": {"extends": "Ui/Button", "rect": [240, 0, 440, 148], "onClick": "OnConfirmClick"},
            "No": {"extends": "Ui/Button", "rect": [-240, 0, 440, 148], "onClick": "OnCancelClick"}
        }})");
    canvas->Get<IMVCRoot>()
        ->context()
        ->mediationBinder->Bind<ConfirmPanel>()
        .ToAbstraction<IConfirmPanel>()
        .To<ConfirmPanelMediator>();
    RunFrames();
    const auto vo = std::make_shared<ConfirmPanelVO>();
    vo->Key = "Confirm";
    vo->Icon = "Ask";
    // Runs one round: open, check, tap, expect the panel gone. All rounds share one vo, so
    // callbacks set on it between rounds count from the next opening.
    const auto answer = [&](const char* button) {
        first->GetComponent<ScreenSignals>()->DisplayPanel.Dispatch(vo);
        RunFrames();
        const Handle<ConfirmPanel> panel = canvas->GetInChildren<ConfirmPanel>();
        EXPECT_EQ(panel->Icon->sprite.name, "GUI/Sprites/Ask");
        // The picture is laid out at 1 by 1, so a larger size on screen shows that the panel
        // fitted it to the sprite.
        EXPECT_GT(ScreenRectOf(*panel->Icon->Object()).Size().x, 1);
        panel->SetDescription("It has no label for this.");
        panel->SetTitle("Really?");
        EXPECT_EQ(panel->TitleLabel->text, "Really?");
        Input::Tap(panel->Object()->Find(button)->Position());
        RunFrames(2);
        EXPECT_FALSE(panel) << button;
    };

    // No callback is set in this round, and the panel must close all the same. The two journal
    // lines at the end come from the later rounds.
    answer("Yes");
    vo->OnConfirm = [this] { journal->Write("yes"); };
    vo->OnCancel = [this] { journal->Write("no"); };
    answer("No");
    answer("Yes");
    EXPECT_THAT(journal->Take(), ElementsAre("no", "yes"));
}

TEST_F(Panels, EverySafeAreaFollowsTheScreenWhoeverWatchesIt) {
    // The first area made has no SafeArea child to fit. The two after it must follow the screen
    // while it lives and also once it has been destroyed.
    SceneObject* oldest = Spawn(R"({"components": {"Canvas": {}, "CanvasSafeArea": {}}})");
    const char* kFitted =
        R"({"components": {"Canvas": {}, "CanvasSafeArea": {}}, "children": {"SafeArea": {"rect": "FILL"}}})";
    const SceneObject* areas[] = {Spawn(kFitted)->Child(0), Spawn(kFitted)->Child(0)};
    const auto expectToFollow = [&](Rect safeArea) {
        Input::Get().SetSafeArea(safeArea);
        RunFrames();
        for (const SceneObject* area : areas) {
            EXPECT_LT(glm::distance(ScreenRectOf(*area).min, safeArea.min), 0.01f);
            EXPECT_LT(glm::distance(ScreenRectOf(*area).max, safeArea.max), 0.01f);
        }
    };
    expectToFollow({{0, 60}, {1080, 1800}});
    oldest->Destroy();
    RunFrames();
    expectToFollow({{40, 0}, {1000, 1920}});

    // The event is static and so shared by all areas: with two of them alive, one resize must
    // still be reported once.
    CanvasSafeArea::OnResolutionOrOrientationChanged.Add(&owner, [this] { journal->Write("changed"); });
    Window::Get().Resize({960, 540});
    RunFrames(3);
    EXPECT_THAT(journal->Take(), ElementsAre("changed"));
}

}  // namespace
}  // namespace fb
