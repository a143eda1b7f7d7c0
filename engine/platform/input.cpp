/*
 * Gathers pointer and key input for the coming frame while the game reads a fixed picture of the
 * current one. SDL events and the static calls end in the same `_next` members, so simulated input
 * behaves like a player's. BeginFrame makes them current, once a frame. Window pixels become
 * canvas units by a scale that SetWindowSize must keep up to date.
 */
#include "engine/platform/input.h"

#include <SDL_events.h>

#include <utility>

#include "engine/platform/application.h"

namespace fb {

namespace {

// Scancodes name places on the keyboard, so WASD keeps its shape on any layout.
std::optional<Key> KeyAt(SDL_Scancode place) {
    switch (place) {
        case SDL_SCANCODE_ESCAPE:
        case SDL_SCANCODE_AC_BACK: return Key::Back;
        case SDL_SCANCODE_LEFT:
        case SDL_SCANCODE_A: return Key::Left;
        case SDL_SCANCODE_RIGHT:
        case SDL_SCANCODE_D: return Key::Right;
        case SDL_SCANCODE_UP:
        case SDL_SCANCODE_W: return Key::Up;
        case SDL_SCANCODE_DOWN:
        case SDL_SCANCODE_S: return Key::Down;
        case SDL_SCANCODE_SPACE: return Key::Space;
        case SDL_SCANCODE_M: return Key::M;
        case SDL_SCANCODE_F1: return Key::F1;
        default: return std::nullopt;
    }
}

}  // namespace

void Input::SetWindowSize(glm::ivec2 pixels) {
    // An empty size keeps the last scale and avoids dividing by 0.
    if (pixels.x <= 0 || pixels.y <= 0) return;
    // A window of 540 by 960 gives 2 units a pixel and a canvas 1080 wide.
    _unitsPerPixel = kScreenHeight / pixels.y;
    _screenSize = {pixels.x * _unitsPerPixel, kScreenHeight};
}

Vec2 Input::Steering() {
    // Opposite keys cancel out, and a diagonal is no faster than a straight line.
    return Normalized(Vec2(IsHeld(Key::Right) - IsHeld(Key::Left), IsHeld(Key::Up) - IsHeld(Key::Down)));
}

void Input::PressPointer(Vec2 position) { Get().Queue(PointerEvent::Kind::Press, position); }

void Input::MovePointer(Vec2 position) { Get().Queue(PointerEvent::Kind::Move, position); }

// Queue has already stored the latest position, so a Tap releases where it pressed.
void Input::ReleasePointer() { Get().Queue(PointerEvent::Kind::Release, Get()._pointer); }

void Input::Tap(Vec2 position) {
    PressPointer(position);
    ReleasePointer();
}

void Input::PressKey(Key key) {
    // Relies on the order of Key: Space and all after it are for debugging.
    if (key >= Key::Space && !Application::IsDebug()) return;
    Input& input = Get();
    // A held key repeats its key-down event, and only the first may count as going down. Releasing
    // it within the same frame leaves this mark, so a quick press is still seen.
    if (!input._nextHeld[size_t(key)]) input._nextWentDown.set(size_t(key));
    input._nextHeld.set(size_t(key));
}

void Input::ReleaseKey(Key key) { Get()._nextHeld.reset(size_t(key)); }

void Input::CancelAll() {
    Get().Queue(PointerEvent::Kind::Cancel, Get()._pointer);
    Get()._nextHeld.reset();
}

void Input::Receive(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEMOTION: MovePointer(ToCanvas(event.motion.x, event.motion.y)); break;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT) PressPointer(ToCanvas(event.button.x, event.button.y));
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) ReleasePointer();
            break;
        case SDL_KEYDOWN:
            if (const auto key = KeyAt(event.key.keysym.scancode)) PressKey(*key);
            break;
        case SDL_KEYUP:
            if (const auto key = KeyAt(event.key.keysym.scancode)) ReleaseKey(*key);
            break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) CancelAll();
            break;
    }
}

void Input::BeginFrame() {
    _events = std::exchange(_nextEvents, {});
    _wentDown = std::exchange(_nextWentDown, {});
    // Copied rather than emptied, since a key stays held until it is released.
    _held = _nextHeld;
}

void Input::Queue(PointerEvent::Kind kind, Vec2 position) {
    _pointer = position;
    _nextEvents.push_back({kind, position});
}

Vec2 Input::ToCanvas(int pixelX, int pixelY) const {
    // Takes the pixel's middle and flips y, as SDL counts from the top: at 2 units a pixel, pixel
    // (0, 0) becomes (1, 1919).
    return {(pixelX + 0.5f) * _unitsPerPixel, kScreenHeight - (pixelY + 0.5f) * _unitsPerPixel};
}

}  // namespace fb
