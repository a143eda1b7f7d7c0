#pragma once

#include <optional>

#include "engine/ui/canvas.h"
#include "engine/ui/pointer_target.h"

namespace fb {

/// A floating stick: it appears wherever its rectangle is pressed. The steering keys deflect it too, unless a dialog
/// covers its middle.
class Joystick : public PointerTarget {
public:
    /// Jumps to the press, and rests where it was authored.
    Handle<CanvasGroup> base;
    /// A child of the base.
    Handle<SceneObject> handle;
    /// How far the pointer goes for a full deflection.
    float radius = 130;
    /// The share of that within which the stick reads zero.
    float deadZone = 0.08f;
    float restingAlpha = 0.45f;

    /// Right and up, of length 0 to 1.
    Vec2 Direction() const;
    /// As if the finger went up: the stick reads zero until the next press.
    void Release();

    void OnPress(Vec2 point) override;
    void OnDrag(Vec2 point) override;
    void OnPressEnded() override { Release(); }
    void ListFields(Fields& fields) override;

protected:
    void OnCreate() override;
    void OnDisable() override { Release(); }

private:
    void OnLateUpdate() override;

    std::optional<Vec2> _pressPoint;
    Vec2 _deflection{0};
    Vec2 _restingPlace{0};
};

}  // namespace fb
