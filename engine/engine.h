#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>

#include "engine/core/service.h"
#include "engine/platform/window.h"
#include "engine/scene/component.h"
#include "engine/time/clock.h"

namespace fb {

struct EngineOptions {
    std::filesystem::path assetsFolder;
    /// Where the save store and the preferences live.
    std::filesystem::path dataFolder;
    /// For the services that stand in for a store's; may be empty.
    std::filesystem::path settingsFile;
    uint64_t seed = 0;
    /// Delivers the keys that a phone does not have.
    bool isDebug = false;
    /// Headless unless asked otherwise.
    WindowSettings window;
    /// The game's own component types. The engine adds its built-in ones.
    ComponentTypes componentTypes;
};

/// Owns the systems and runs them, in order, once a frame. One exists at a time.
class Engine {
public:
    explicit Engine(EngineOptions options);
    ~Engine();

    /// Runs one frame, `realSeconds` after the last. Without a window real time is whatever the caller says.
    void RunFrame(float realSeconds = Time::kStep);

    /// Tells the components that the game was put aside or is back.
    void SetPaused(bool isPaused);
    /// Tells the components that the game ends. Destroying the engine without this is like a killed process.
    void Quit();

private:
    struct Systems;

    std::unique_ptr<Systems> _systems;
    bool _isPaused = false;
};

}  // namespace fb
