#pragma once

#include "engine/core/rect.h"
#include "engine/scene/scene_object.h"

namespace fb {

/// Shows everything below its object on the screen, in hierarchy order. A canvas with none above it is a root: it
/// places its object at the screen's centre and has the screen as its rectangle. Disabling a canvas hides it.
class Canvas : public Component {
public:
    /// Higher is in front; among equals, the one enabled later. A nested canvas is sorted like any other.
    int sortingOrder = 0;

    bool IsRoot() const;
    Rect LocalRect() const;

    void ListFields(Fields& fields) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

/// Fades everything below its object, or keeps the pointer from it. What is invisible takes no taps.
class CanvasGroup : public Component {
public:
    /// Shown clamped to 0..1.
    float alpha = 1;
    /// When false, buttons below do not click but still cover what is behind them.
    bool interactable = true;
    /// When false, the pointer goes through.
    bool blocksPointer = true;

    void ListFields(Fields& fields) override;
};

/// Cuts everything below its object to the object's rectangle, for the eye and for the pointer.
class RectMask : public Component {};

}  // namespace fb
