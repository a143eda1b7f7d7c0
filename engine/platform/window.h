#pragma once

#include <functional>
#include <memory>
#include <string>

#include <glm/vec2.hpp>

#include "engine/core/service.h"

union SDL_Event;

namespace fb {

enum class WindowMode {
    Headless,   ///< Nothing is drawn; the window only has a size.
    Offscreen,  ///< Draws without a display, for screenshots and benchmarks.
    Visible,
};

struct WindowSettings {
    WindowMode mode = WindowMode::Headless;
    std::string title;
    /// In pixels. Zero asks for a portrait window that fits the display, or 540 x 960 where there is none.
    glm::ivec2 size{0, 0};
    bool fullscreen = false;
};

/// The surface that the game is drawn on, with its OpenGL ES 3 context, and the source of the system's events.
class Window : public Service<Window> {
public:
    /// Throws one line that says what is missing and what to install when there is no display or no OpenGL ES 3.
    static std::unique_ptr<Window> Open(const WindowSettings& settings);
    virtual ~Window() = default;

    /// False for the headless window, which has no GL context.
    virtual bool CanDraw() const = 0;
    /// Whether somebody can see what is drawn.
    virtual bool IsVisible() const = 0;
    /// In pixels, which are also the unit of pointer positions in events.
    virtual glm::ivec2 Size() const = 0;
    virtual void Resize(glm::ivec2 size) = 0;
    /// Hands every event that arrived since the last call to `handle`, oldest first.
    virtual void PollEvents(const std::function<void(const SDL_Event&)>& handle) = 0;
    /// Shows the finished frame.
    virtual void Present() = 0;
};

}  // namespace fb
