#pragma once

#include <optional>
#include <vector>

#include "engine/core/service.h"
#include "engine/ui/pointer_target.h"

namespace fb {

class Canvas;
class WorldGraphic;
struct PointerEvent;

/// Lays the canvases out and leads the pointer to their controls. It needs no window; `UiPass` does the drawing.
class Ui : public Service<Ui>, public Owner {
public:
    Ui();

    /// The control that a press at this screen point would reach, or null.
    static PointerTarget* TargetAt(Vec2 point);
    /// A place on the screen, near its middle if possible, where a player could press `target` now.
    static std::optional<Vec2> PointToPress(const PointerTarget& target);
    /// Every control that a player could press now, back to front.
    static std::vector<PointerTarget*> ReachableTargets();

    // The frame loop's side.

    void DeliverPointer();
    void LayOutCanvases();

    /// Those that are enabled keep themselves listed here.
    std::vector<Canvas*> canvases;
    std::vector<WorldGraphic*> worldGraphics;

private:
    void Deliver(const PointerEvent& event);
    void Capture(PointerTarget* target, Vec2 point);
    void Drag(Vec2 point);
    void EndPress();

    Handle<PointerTarget> _captor;
    Vec2 _pressPoint{0};
    /// Whether the pointer has gone beyond a tap's reach since the press.
    bool _isDrag = false;
};

/// Adds the UI's components to a table of types.
void AddUiTypes(ComponentTypes& types);

}  // namespace fb
