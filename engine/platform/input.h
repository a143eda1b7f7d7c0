#pragma once

#include <bitset>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/rect.h"
#include "engine/core/service.h"

union SDL_Event;

namespace fb {

enum class Key {
    Back,  ///< Escape, the phone's back key.
    Left,
    Right,
    Up,
    Down,
    // A phone has none of the rest, so they only arrive when the game runs with `--debug`.
    Space,
    M,
    F1,
    Count,
};

/// Something that the one pointer did.
struct PointerEvent {
    enum class Kind { Press, Move, Release, Cancel };

    Kind kind = Kind::Move;
    Vec2 position{0};
};

/// The screen as the game sees it, the pointer on it and the keys. Positions are canvas units from the bottom left.
class Input : public Service<Input> {
public:
    static constexpr float kScreenHeight = 1920;

    /// `kScreenHeight` high, and as wide as the window's shape makes it.
    static Vec2 ScreenSize() { return Get()._screenSize; }
    /// The part of the screen that no notch or system bar covers.
    static Rect SafeArea() { return Get()._safeArea.value_or(Rect{Vec2(0), ScreenSize()}); }

    /// This frame's, oldest first.
    static std::span<const PointerEvent> PointerEvents() { return Get()._events; }
    static bool WentDown(Key key) { return Get()._wentDown[size_t(key)]; }
    static bool IsHeld(Key key) { return Get()._held[size_t(key)]; }
    /// Where the arrow keys and WASD point; of length 1 or 0.
    static Vec2 Steering();

    // What a player does. It takes effect at the start of the next frame, and needs no window.

    static void PressPointer(Vec2 position);
    static void MovePointer(Vec2 position);
    static void ReleasePointer();
    /// Presses and releases within one frame.
    static void Tap(Vec2 position);
    static void PressKey(Key key);
    static void ReleaseKey(Key key);
    /// Lets go of the pointer without a click, and of all keys.
    static void CancelAll();

    // The frame loop's side.

    void SetSafeArea(std::optional<Rect> area) { _safeArea = area; }
    void SetWindowSize(glm::ivec2 pixels);
    void Receive(const SDL_Event& event);
    void BeginFrame();

private:
    using Keys = std::bitset<size_t(Key::Count)>;

    void Queue(PointerEvent::Kind kind, Vec2 position);
    Vec2 ToCanvas(int pixelX, int pixelY) const;

    Vec2 _screenSize{1080, kScreenHeight};
    float _unitsPerPixel = 1;
    std::optional<Rect> _safeArea;
    Vec2 _pointer{0};
    std::vector<PointerEvent> _events, _nextEvents;
    Keys _held, _nextHeld;
    Keys _wentDown, _nextWentDown;
};

}  // namespace fb
