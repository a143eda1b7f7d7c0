#pragma once

#include "engine/scene/scene_object.h"

namespace fb {

/// A control that the pointer can press within its object's rectangle. A press captures the pointer: every move and
/// the end come to the same control. Points are on the screen.
class PointerTarget : public Component {
public:
    virtual void OnPress(Vec2 /*point*/) {}
    virtual void OnDrag(Vec2 /*point*/) {}
    /// The pointer was lifted over this control without having gone beyond a tap's reach of the press. `OnPressEnded`
    /// has come just before.
    virtual void OnClick() {}
    /// Comes once for every press, however it ends.
    virtual void OnPressEnded() {}

    /// Whether a drag that starts on a control below this one passes to it.
    virtual bool TakesOverDrags() const { return false; }
};

}  // namespace fb
