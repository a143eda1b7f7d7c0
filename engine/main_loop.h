#pragma once

#include <chrono>

union SDL_Event;

namespace fb {

class Engine;

/// Runs the engine in real time, on what happens to its window.
class MainLoop {
public:
    explicit MainLoop(Engine& engine) : _engine(engine) {}

    /// From here on SIGINT and SIGTERM ask for an orderly quit.
    static void CatchQuitSignals();

    /// Waits until a frame is due, takes the window's events and runs it; a minimised game stands still.
    /// Returns false, having announced the quit, when the game is to end.
    bool Turn();

private:
    using Clock = std::chrono::steady_clock;

    void Receive(const SDL_Event& event);

    Engine& _engine;
    Clock::time_point _lastFrame = Clock::now();
    Clock::time_point _nextFrame = _lastFrame;
    bool _isMinimised = false;
};

}  // namespace fb
