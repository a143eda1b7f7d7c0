/*
 * Paces frames against a steady clock and turns window events into pausing, minimising and
 * quitting. Each turn sleeps, takes the events, runs a frame unless minimised, and then checks
 * whether to quit.
 */
#include "engine/main_loop.h"

#include <SDL_events.h>

#include <csignal>
#include <thread>

#include "engine/engine.h"
#include "engine/platform/application.h"
#include "engine/platform/input.h"

namespace fb {

namespace {

// Of this type because a signal handler may do little more than set such a flag; `Turn` acts on it
// later.
volatile std::sig_atomic_t wasSignalled = false;

}  // namespace

void MainLoop::CatchQuitSignals() {
    for (const int number : {SIGINT, SIGTERM}) std::signal(number, [](int) { wasSignalled = true; });
}

bool MainLoop::Turn() {
    std::this_thread::sleep_until(_nextFrame);
    const Clock::time_point now = Clock::now();
    // At least 1, as the rate is a divisor below. At 50, a frame due at 100 ms puts the next at
    // 120 ms, but one that starts at 130 ms puts it at 130 ms.
    const int frameRate = std::clamp(Application::Get().targetFrameRate, 1, Application::kHighestFrameRate);
    // Counting from when the frame was due keeps the rate exact; a late frame is not made up for.
    _nextFrame = std::max(_nextFrame + Clock::duration(std::chrono::seconds(1)) / frameRate, now);
    // Measured while minimised too, so the first frame afterwards doesn't get the whole absence as
    // its time.
    const std::chrono::duration<float> elapsed = now - std::exchange(_lastFrame, now);

    Window::Get().PollEvents([this](const SDL_Event& event) { Receive(event); });
    if (!_isMinimised) _engine.RunFrame(elapsed.count());

    if (!wasSignalled && !Application::IsQuitRequested()) return true;
    _engine.Quit();
    return false;
}

void MainLoop::Receive(const SDL_Event& event) {
    Input::Get().Receive(event);
    if (event.type == SDL_QUIT) Application::RequestQuit();
    if (event.type != SDL_WINDOWEVENT) return;
    switch (event.window.event) {
        // Minimising also pauses, hence the fall through.
        case SDL_WINDOWEVENT_MINIMIZED: _isMinimised = true; [[fallthrough]];
        case SDL_WINDOWEVENT_FOCUS_LOST: _engine.SetPaused(true); break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            _isMinimised = false;
            _engine.SetPaused(false);
            break;
    }
}

}  // namespace fb
