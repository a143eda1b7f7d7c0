/*
 * Swaps the fixture's engine for one with a visible window, sends it pointer and key events
 * through xdotool, and turns the main loop until their effect shows. Events arrive at a time of
 * their own, so tests wait with RunUntil instead of counting frames.
 */
#include <cstdlib>

#include "engine/main_loop.h"
#include "engine/platform/input.h"
#include "engine/render/render_system.h"
#include "engine/ui/button.h"
#include "engine/ui/joystick.h"
#include "engine/ui/rect_transform.h"
#include "tests/support/engine_test.h"
#include "tests/support/processes.h"

namespace fb {
namespace {

/// The engine in a real window, worked from outside by the X server's own pointer and keyboard.
class RealWindow : public EngineTest {
protected:
    RealWindow() {
        // Ends the fixture's engine first, because the assignment alone would construct the new
        // one while the old one still lived. The display, being a member, is already up here.
        engine.reset();
        engine = std::make_unique<Engine>(EngineOptions{.assetsFolder = TestAssetsFolder(),
                                                        .dataFolder = dataFolder.path,
                                                        .window = {.mode = WindowMode::Visible, .title = "Trial"}});
        loop.emplace(*engine);
    }
    ~RealWindow() override {
        // The loop works on the engine, so it goes first. The display outlives both, as members
        // are destroyed after this body.
        loop.reset();
        engine.reset();
    }

    /// Runs xdotool commands, in which %1 is the window.
    static void Do(const std::string& commands) {
        // Finds the window by the title given in the constructor. A failed ASSERT leaves this
        // function but not the test that called it.
        ASSERT_EQ(RunCommand("xdotool search --name Trial " + commands).exitCode, 0) << commands;
    }

    bool RunUntil(const std::function<bool()>& condition) {
        constexpr int kMostFrames = 600;
        for (int frame = 0; frame < kMostFrames && !condition(); ++frame) loop->Turn();
        // Asks once more after the last turn, so the condition must bear being called again.
        return condition();
    }

    VirtualDisplay display;
    std::optional<MainLoop> loop;
};

TEST_F(RealWindow, OpensInPortraitAndTakesADragAClickAndKeysAcrossAResize) {
    const glm::ivec2 opening = Window::Get().Size();
    // Exact 9 to 16, as with 450 by 800: both products are 7200.
    EXPECT_EQ(opening.x * 16, opening.y * 9);
    EXPECT_LE(opening.y, VirtualDisplay::kHeight);

    const SceneObject* canvas = Spawn(R"({"components": {"Canvas": {}}, "children": {
        "Stick": {"extends": "Ui/Joystick"},
        "Go": {"extends": "Ui/BareButton", "rect": ["TOP_RIGHT", -200, -200, 200, 200]}}})");
    const Joystick& stick = *canvas->GetInChildren<Joystick>();
    int clicks = 0;
    canvas->GetInChildren<Button>()->onClick.Add(&owner, [&] { ++clicks; });

    // Window pixels count y downwards, so going from 400 to 300 is up and the stick points up and
    // right.
    Do("mousemove --window %1 100 400 mousedown 1 mousemove --window %1 200 300");
    EXPECT_TRUE(RunUntil([&] { return Distance(stick.Direction(), Normalized(Vec2(1, 1))) < 0.01f; }));
    Do("mouseup 1");
    EXPECT_TRUE(RunUntil([&] { return stick.Direction() == Vec2(0); }));

    // The height stays 1920 units, so a pixel is 4 units. The button's centre, 200 units from the
    // top and right edges, is at pixel 550, 50.
    Do("windowsize %1 600 480");
    ASSERT_TRUE(RunUntil([] { return Input::ScreenSize() == Vec2(2400, 1920); }));
    const Screenshot picture = RenderSystem::Capture();
    const uint8_t* onButton = picture.At({550, 55});
    EXPECT_GT(onButton[1], onButton[2] + 50) << "the green button is not drawn in its corner";
    Do("mousemove --window %1 550 55 click 1");
    EXPECT_TRUE(RunUntil([&] { return clicks == 1; }));

    // Window 0 sends the key to whatever has the focus, hence windowfocus first.
    Do("windowfocus %1 keydown --window 0 a");
    EXPECT_TRUE(RunUntil([&] { return stick.Direction() == Vec2(-1, 0); }));
    Do("keyup --window 0 a keydown --window 0 Escape");
    EXPECT_TRUE(RunUntil([] { return Input::IsHeld(Key::Back); })) << "Escape is the back key";
}

}  // namespace
}  // namespace fb
