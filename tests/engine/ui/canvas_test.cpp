/*
 * Builds small screens from JSON under one canvas and checks where rectangles land, what tweens
 * and layouts do to them, and what the pointer and keys reach. Show spawns a screen whose root
 * holds a TallyView, and an onClick naming Count ends in its counter, so a test reads the clicks
 * back from view. The pointer helpers run frames after the input, so its effects are there when
 * they return. Expected places are in canvas units with y pointing up.
 */
#include "engine/platform/input.h"
#include "engine/ui/button.h"
#include "engine/ui/joystick.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui.h"
#include "engine/ui/ui_tweens.h"
#include "tests/support/engine_test.h"

#include <gmock/gmock.h>

namespace fb {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// Centre of the 1080 by 1920 canvas. Buttons below that give no rect end up here, so a tap at this
// point hits them.
const Vec2 kMiddle{540, 960};

class TallyView : public Component, public MethodSource {
public:
    int clicks = 0;
    Vec2 childPlaceAtCreation{0};

    // Gives the name that onClick in the JSON is matched against. A name that is not listed makes
    // the load throw, as Cuont does below.
    void ListMethods(Methods& methods) override { methods("Count", this, &TallyView::Count); }

private:
    // Reads the first child unchecked, so a screen needs at least one. The child must exist and be
    // laid out before this runs, which the first test verifies.
    void OnCreate() override { childPlaceAtCreation = Object()->Child(0)->Position(); }
    void Count() { ++clicks; }
};

class CanvasTest : public EngineTest {
protected:
    // Runs after the member initialisers, so canvas is spawned before TallyView is registered.
    // That works because TallyView is first named in Show.
    CanvasTest() { Register<TallyView>(); }

    /// Shows a screen with these children.
    void Show(const std::string& children) {
        // The children are pasted in as raw JSON members. A second Show leaves the earlier screen
        // active, while screen and view move on to the new one.
        screen = Spawn(R"({"components": {"TallyView": {}}, "children": {)" + children + "}}", canvas);
        view = screen->Get<TallyView>();
    }
    Vec2 PlaceOf(std::string_view path) const { return screen->Find(path)->Position(); }
    void Tap(Vec2 point) {
        Input::Tap(point);
        RunFrames();
    }
    // Leaves the pointer down so that a test can go on moving it; Lift ends the gesture.
    void Drag(Vec2 from, Vec2 to) {
        Input::PressPointer(from);
        Input::MovePointer(to);
        RunFrames();
    }
    void Lift() {
        Input::ReleasePointer();
        RunFrames();
    }

    SceneObject* canvas = Spawn(R"({"components": {"Canvas": {}}})");
    SceneObject* screen = nullptr;
    TallyView* view = nullptr;
};

TEST_F(CanvasTest, AnchorsHoldAtCreationThroughTweensCopiesAndResizing) {
    Show(R"("Corner": {"rect": ["TOP_RIGHT", -100, -50, 80, 80], "active": false},
            "Strip": {"rect": ["BOTTOM_EDGE", 0, 60, -80, 100]})");
    // TOP_RIGHT offsets count from that corner: 1080 - 100 = 980 and 1920 - 50 = 1870. Corner is
    // inactive, yet has its place already.
    EXPECT_EQ(view->childPlaceAtCreation, Vec2(980, 1870));
    EXPECT_EQ(Vec2(screen->Find("Corner")->Instantiate(screen)->Position()), Vec2(980, 1870));

    screen->Find("Corner")->SetActive(true);
    tween::MoveX(&owner, screen->Find("Corner"), 880, 0.1f);
    RunSeconds(0.2f);
    // A square window keeps the height of 1920 and widens the canvas to 1920. The tween left
    // Corner 200 from the right edge, so it moves to 1720. Strip is 80 narrower than the canvas
    // and spans 40 to 1880.
    Window::Get().Resize({960, 960});
    RunFrames();
    EXPECT_EQ(PlaceOf("Corner"), Vec2(1720, 1870));
    EXPECT_EQ(ScreenRectOf(*screen->Find("Strip")), (Rect{{40, 10}, {1880, 110}}));
}

TEST_F(CanvasTest, FadesFillsAndTintsReachTheirValuesAndAreKilledWithTheirComponentAlone) {
    Show(R"("Bar": {"rect": [0, 0, 100, 20], "components": {"Image": {"color": "#ffffff"}}})");
    auto* bar = screen->Find("Bar")->Require<Image>();
    tween::Fade(&owner, bar, 0.2f, 0.5f);
    tween::Fill(&owner, bar, 0.25f, 0.5f);
    RunSeconds(0.6f);
    EXPECT_NEAR(bar->color.a, 0.2f, 1e-4f);
    EXPECT_NEAR(bar->fillAmount, 0.25f, 1e-4f);

    // Linear makes the halfway value predictable: green falls from 1 to 0 in a second, so it
    // stands at 0.5 when Kill comes.
    tween::Tint(&owner, bar, {1, 0, 0, 1}, 1).Eased(Ease::Linear);
    tween::Scale(&owner, bar->Object(), 2, 1);
    RunSeconds(0.5f);
    tween::Kill(bar);
    RunSeconds(1);
    EXPECT_NEAR(bar->color.g, 0.5f, 0.05f) << "the tint stopped halfway";
    EXPECT_EQ(bar->Object()->LocalScale(), Vec3(2)) << "the object's own tween ran on";
}

TEST_F(CanvasTest, AColumnClosesUpOverHiddenItems) {
    Show(R"("List": {"rect": [0, 0, 100, 400], "components": {"LinearLayout": {"spacing": 10}}, "children": {
        "A": {"rect": [0, 0, 100, 100]}, "B": {"rect": [0, 0, 100, 50]}, "C": {"rect": [0, 0, 100, 20]}}})");
    // The list's top is 960 + 200 = 1160. A, B and two gaps take 100 + 10 + 50 + 10 = 170 and half
    // of C another 10, which gives 980.
    EXPECT_EQ(PlaceOf("List/C"), Vec2(540, 980));
    // A zero scale hides an item as fully as switching it off. Neither keeps its height or gap, so
    // C is centred at 1160 - 10 = 1150.
    screen->Find("List/A")->SetLocalScale(kZero);
    screen->Find("List/B")->SetActive(false);
    RunFrames();
    EXPECT_EQ(PlaceOf("List/C"), Vec2(540, 1150));
}

TEST_F(CanvasTest, AButtonClicksOnlyWhenPressedAndReleasedOnItEvenWhileTimeStands) {
    Show(R"("Go": {"extends": "Ui/Button", "onClick": "Count"})");
    Time::SetScale(0);
    Tap(kMiddle);
    EXPECT_EQ(view->clicks, 1);
    Drag(kMiddle, kMiddle + Vec2(15, -10));
    Lift();
    EXPECT_EQ(view->clicks, 2) << "a finger's wobble is still a tap";

    // Coming back to the starting point does not turn a long drag into a tap again.
    Drag(kMiddle, kMiddle + Vec2(150, 0));
    Input::MovePointer(kMiddle);
    RunFrames();
    Lift();
    Drag(kMiddle, kMiddle + Vec2(100, 0));
    Lift();

    Drag(kMiddle, {0, 0});
    Lift();
    Drag({0, 0}, kMiddle);
    Lift();
    Drag(kMiddle, kMiddle);
    Input::CancelAll();
    Lift();
    EXPECT_EQ(view->clicks, 2) << "a drag over it is no tap";
}

TEST_F(CanvasTest, AButtonThatRefusesPressesForAWhileTakesOnlyThoseThatBeginAfterIt) {
    Show(R"("Go": {"extends": "Ui/Switch"})");
    Toggle& toggle = *screen->GetInChildren<Toggle>();
    toggle.RefusePressesFor(0.5f);
    Tap(kMiddle);
    EXPECT_FALSE(toggle.IsOn());
    // The press falls within the 0.5 seconds of refusal and the release after them, so this shows
    // that the start of the press decides.
    Input::PressPointer(kMiddle);
    RunSeconds(0.6f);
    Lift();
    EXPECT_FALSE(toggle.IsOn()) << "it was pressed while it refused";
    Tap(kMiddle);
    EXPECT_TRUE(toggle.IsOn());
}

TEST_F(CanvasTest, WhatCoversOrHidesAButtonDecidesWhetherItIsReached) {
    // Cover comes after Holder and so lies over Go. A plain Image lets the tap through and a
    // Backdrop takes it, unless a higher sortingOrder lifts the holder or blocksPointer is false.
    const struct {
        const char* holder;
        const char* cover;
        int clicks;
    } kCases[] = {
        {R"("scale": 1)", R"({"components": {"Image": {}}})", 1},
        {R"("scale": 1)", R"({"extends": "Ui/Backdrop"})", 0},
        {R"("scale": 0)", "{}", 0},
        {R"("components": {"CanvasGroup": {"alpha": 0}})", "{}", 0},
        {R"("components": {"CanvasGroup": {"interactable": false}})", "{}", 0},
        {R"("components": {"Canvas": {"enabled": false}})", "{}", 0},
        {R"("components": {"Canvas": {"sortingOrder": 1}})", R"({"extends": "Ui/Backdrop"})", 1},
        {R"("scale": 1)", R"({"extends": "Ui/Backdrop", "components": {"CanvasGroup": {"blocksPointer": false}}})", 1},
    };
    for (const auto& [holder, cover, clicks] : kCases) {
        Show(fmt::format(R"("Holder": {{{}}}, "Holder/Go": {{"onClick": "Count"}}, "Cover": {})", holder, cover));
        Tap(kMiddle);
        EXPECT_EQ(view->clicks, clicks) << holder << cover;
        EXPECT_EQ(int(Ui::ReachableTargets().size()), clicks) << holder << cover;
        // Otherwise this screen's button would still be there to be counted among the next case's
        // reachable targets.
        screen->SetActive(false);
    }
}

TEST_F(CanvasTest, UnknownNamesStopTheLoad) {
    EXPECT_THAT([&] { Show(R"("Go": {"onClick": "Cuont"})"); }, ThrowsMessage<DataError>(HasSubstr("Cuont")));
    EXPECT_THAT([&] { Show(R"("Go": {"sprite": "Gaer"})"); }, ThrowsMessage<DataError>(HasSubstr("Gaer")));
    EXPECT_THAT([&] { Show(R"("Go": {"rect": "UP"})"); }, ThrowsMessage<DataError>(HasSubstr("UP")));
}

TEST_F(CanvasTest, TheJoystickFloatsToThePressAndKeepsThePointer) {
    Show(R"("Stick": {"extends": "Ui/Joystick"}, "Go": {"extends": "Ui/Button", "onClick": "Count"})");
    Joystick& stick = *screen->GetInChildren<Joystick>();
    Drag({540, 400}, {540 + stick.radius / 2, 400});
    EXPECT_EQ(stick.Direction(), Vec2(0.5f, 0));
    EXPECT_EQ(PlaceOf("Stick/Base"), Vec2(540, 400));

    // The pointer is now 560 above the base and over Go. The direction stops at length 1, and the
    // button gets no click from a pointer that the stick took first.
    Input::MovePointer(kMiddle);
    RunFrames();
    EXPECT_NEAR(stick.Direction().y, 1, 1e-5);
    stick.Release();
    Input::MovePointer(kMiddle + 1.f);
    RunFrames();
    EXPECT_EQ(stick.Direction(), Vec2(0));
    Lift();
    EXPECT_EQ(view->clicks, 0);
}

TEST_F(CanvasTest, KeysSteerUnlessADialogIsUpAndDebugKeysNeedDebugMode) {
    Show(R"("Stick": {"extends": "Ui/Joystick"}, "Dialog": {"extends": "Ui/Dialog", "active": false})");
    for (const Key key : {Key::Left, Key::Back, Key::Space}) Input::PressKey(key);
    RunFrames();
    EXPECT_EQ(screen->GetInChildren<Joystick>()->Direction(), Vec2(-1, 0));
    EXPECT_TRUE(Input::WentDown(Key::Back));
    EXPECT_FALSE(Input::WentDown(Key::Space));

    // Left has not been released, so the zero direction comes from the open dialog.
    screen->Find("Dialog")->SetActive(true);
    Input::PressKey(Key::Back);
    RunFrames();
    EXPECT_EQ(screen->GetInChildren<Joystick>()->Direction(), Vec2(0));
    EXPECT_FALSE(Input::WentDown(Key::Back)) << "a held key repeats";
}

TEST_F(CanvasTest, DraggingAListScrollsItWithoutClickingAndUncoversItsEnd) {
    Show(R"("List": {"extends": "Ui/ScrollList", "rect": [0, 0, 500, 300]},
            "List/Content/First": {"rect": [0, 0, 500, 400], "onClick": "Count"},
            "List/Content/Last": {"extends": "Ui/Switch"})");
    Toggle& last = *screen->GetInChildren<Toggle>();
    RunFrames();
    // First is 400 tall in a list 300 tall, so Last starts out of view and has no point to press.
    EXPECT_FALSE(Ui::PointToPress(last));

    Drag(kMiddle, kMiddle + Vec2(0, 100));
    Lift();
    EXPECT_EQ(view->clicks, 0);
    Drag(kMiddle, kMiddle + Vec2(0, 900));
    Lift();
    Tap(Ui::PointToPress(last).value());
    EXPECT_TRUE(last.IsOn());
    EXPECT_TRUE(last.checkmark->IsActive());
}

}  // namespace
}  // namespace fb
