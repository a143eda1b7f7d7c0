#include "engine/platform/window.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <dlfcn.h>
#include <fmt/format.h>
#include <link.h>

#include <stdexcept>
#include <string_view>

namespace fb {
namespace {

constexpr glm::ivec2 kDefaultSize{540, 960};

glm::ivec2 SizeOr(glm::ivec2 size, glm::ivec2 fallback) { return size.x > 0 && size.y > 0 ? size : fallback; }

class HeadlessWindow final : public Window {
public:
    explicit HeadlessWindow(glm::ivec2 size) : _size(SizeOr(size, kDefaultSize)) {}

    bool CanDraw() const override { return false; }
    bool IsVisible() const override { return false; }
    glm::ivec2 Size() const override { return _size; }
    void Resize(glm::ivec2 size) override { _size = size; }
    void PollEvents(const std::function<void(const SDL_Event&)>&) override {}
    void Present() override {}

private:
    glm::ivec2 _size;
};

/// Keeps SDL's video subsystem running.
class Video {
public:
    explicit Video(bool offscreen) {
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
        // Without a driver GLX ends the process with an X error; EGL reports it.
        SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
        // Left to choose, SDL falls back to drivers that show nothing, and the game would run unseen.
        const bool started = SDL_VideoInit(offscreen ? "offscreen" : DisplayDriver()) == 0;
        if (started && (offscreen || !ShowsNothing(SDL_GetCurrentVideoDriver()))) return;
        if (started) SDL_VideoQuit();
        if (offscreen) throw std::runtime_error("Cannot draw offscreen: install libegl1, libgles2 and libgl1-mesa-dri");
        throw std::runtime_error(
            "No display found: start the game from a desktop session, or install xvfb and use xvfb-run");
    }
    Video(const Video&) = delete;
    ~Video() { SDL_VideoQuit(); }

private:
    /// Null lets SDL choose. Wayland needs a runtime folder, and complains aloud when it is tried without one.
    static const char* DisplayDriver() {
        return SDL_getenv("SDL_VIDEODRIVER") || SDL_getenv("XDG_RUNTIME_DIR") ? nullptr : "x11";
    }

    static bool ShowsNothing(std::string_view driver) {
        return driver == "offscreen" || driver == "dummy" || driver == "evdev";
    }
};

/// Keeps every library loaded so far in memory until the process ends. The GL driver is loaded and unloaded at run
/// time, and a leak checker can name the driver's own allocations, and so pass over them, only while it is loaded.
void KeepLoadedLibraries() {
#if defined(__SANITIZE_ADDRESS__)
    dl_iterate_phdr(
        [](dl_phdr_info* library, size_t, void*) {
            if (*library->dlpi_name) dlopen(library->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
            return 0;
        },
        nullptr);
#endif
}

glm::ivec2 PortraitSizeForDisplay() {
    constexpr float kShareOfDisplayHeight = 0.9f;
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return kDefaultSize;
    const int sixteenth = static_cast<int>(usable.h * kShareOfDisplayHeight) / 16;
    return {9 * sixteenth, 16 * sixteenth};
}

class GlWindow final : public Window {
public:
    explicit GlWindow(const WindowSettings& settings)
        : _isVisible(settings.mode == WindowMode::Visible),
          _video(!_isVisible),
          _openingSize(SizeOr(settings.size, _isVisible ? PortraitSizeForDisplay() : kDefaultSize)) {
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
        for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
            SDL_GL_SetAttribute(channel, 8);
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);  // The frame is drawn in a target of its own and copied here.

        const Uint32 flags =
            SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | (settings.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
        _window.reset(SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                       _openingSize.x, _openingSize.y, flags));
        if (_window) _context.reset(SDL_GL_CreateContext(_window.get()));
        KeepLoadedLibraries();
        if (!_context) {
            throw std::runtime_error(fmt::format(
                "OpenGL ES 3 is not available ({}): install libegl1, libgles2 and libgl1-mesa-dri", SDL_GetError()));
        }
        SDL_SetWindowMinimumSize(_window.get(), kMinimumSize.x, kMinimumSize.y);
        SDL_GL_SetSwapInterval(_isVisible ? 1 : 0);
        SDL_StopTextInput();  // Or an input method would swallow the steering keys.
    }

    bool CanDraw() const override { return true; }
    bool IsVisible() const override { return _isVisible; }

    glm::ivec2 Size() const override {
        if (!_isVisible) return _openingSize;
        glm::ivec2 size;
        SDL_GL_GetDrawableSize(_window.get(), &size.x, &size.y);
        return {std::max(size.x, 1), std::max(size.y, 1)};
    }

    void Resize(glm::ivec2 size) override {
        _openingSize = size;
        if (_isVisible) SDL_SetWindowSize(_window.get(), size.x, size.y);
    }

    void PollEvents(const std::function<void(const SDL_Event&)>& handle) override {
        for (SDL_Event event; SDL_PollEvent(&event);) {
            if (_isVisible) handle(event);
        }
    }

    void Present() override {
        if (_isVisible) {
            SDL_GL_SwapWindow(_window.get());
        } else {
            glFinish();  // So that a timed frame includes its drawing.
        }
    }

private:
    static constexpr glm::ivec2 kMinimumSize{180, 320};

    bool _isVisible;
    Video _video;
    glm::ivec2 _openingSize;
    std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> _window{nullptr, SDL_DestroyWindow};
    std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> _context{nullptr, SDL_GL_DeleteContext};
};

}  // namespace

std::unique_ptr<Window> Window::Open(const WindowSettings& settings) {
    if (settings.mode == WindowMode::Headless) return std::make_unique<HeadlessWindow>(settings.size);
    return std::make_unique<GlWindow>(settings);
}

}  // namespace fb
