/*
 * Decides which control the pointer reaches and carries each press from start to end. Hit tests go
 * through the list of shown objects, so what is painted on top is also what is pressed. At most
 * one control, `_captor`, holds the press: `Capture` gives it, `Drag` may pass it to a control
 * further up, and `EndPress` takes it away. The constructor registers the data shorthands and lays
 * out copied objects, and `LayOutCanvases` lays out the root canvases.
 */
#include "engine/ui/ui.h"

#include "engine/core/log.h"
#include "engine/platform/input.h"
#include "engine/scene/templates.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/joystick.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/shown_objects.h"
#include "engine/ui/world_graphics.h"

namespace fb {

namespace {

/// How far the pointer may move from where it was pressed and still make a tap: about a fingertip's wobble. Beyond it
/// the press is a drag, which clicks nothing, and a press on a button in a list becomes a drag of the list.
constexpr float kTapReach = 24;

PointerTarget* EnabledTargetOn(const SceneObject& object) {
    auto* target = object.Get<PointerTarget>();
    return target && target->IsEnabled() ? target : nullptr;
}

// Goes from front to back and stops at the first solid object under the point. A graphic that
// blocks the pointer, or a control in a group that is not interactive, therefore yields null and
// shields what is behind it.
PointerTarget* TargetAmong(const std::vector<ShownObject>& all, Vec2 point) {
    for (auto shown = all.rbegin(); shown != all.rend(); ++shown) {
        if (!shown->blocksPointer) continue;
        PointerTarget* target = EnabledTargetOn(*shown->object);
        const auto* graphic = shown->object->Get<Graphic>();
        const bool isSolid = target || (graphic && graphic->IsEnabled() && graphic->blocksPointer);
        if (isSolid && shown->Covers(point)) return shown->isInteractable ? target : nullptr;
    }
    return nullptr;
}

// Tries 25 points, the middle first, and returns the first at which a press would reach the
// target. A target open only between these points counts as unreachable.
std::optional<Vec2> OpenPointOf(const std::vector<ShownObject>& all, const PointerTarget& target) {
    static constexpr float kShares[] = {0.5f, 0.25f, 0.75f, 0.05f, 0.95f};
    const Rect onScreen = ScreenRectOf(*target.Object()).Intersection({Vec2(0), Input::ScreenSize()});
    for (const float y : kShares) {
        for (const float x : kShares) {
            const Vec2 point = onScreen.PointAt({x, y});
            // The first test matters for a target off the screen, whose intersection holds no
            // usable point.
            if (onScreen.Contains(point) && TargetAmong(all, point) == &target) return point;
        }
    }
    return std::nullopt;
}

/// Makes `"key": value` in a node short for that field of the given component.
void AddShorthand(const std::string& key, const std::string& component) {
    // "text": "Play" becomes components, Text, text: "Play". The lambda copies both names because
    // it outlives this call.
    Templates::AddExpander(key, [=](const DataCursor& at) {
        Data node;
        node["components"][component][key] = at.data;
        return node;
    });
}

void LayOutIfOnCanvas(SceneObject* root) {
    // `LayOut` covers everything below, so the search goes deeper only where no canvas is found.
    if (root->GetInParent<Canvas>()) return LayOut(*root);
    for (SceneObject* child : root->Children()) LayOutIfOnCanvas(child);
}

}  // namespace

Ui::Ui() {
    Templates::AddExpander("rect", ExpandRect);
    AddShorthand("sprite", "Image");
    AddShorthand("text", "Text");
    AddShorthand("onClick", "Button");
    World::Get().onCopied.Add(this, &LayOutIfOnCanvas);
}

PointerTarget* Ui::TargetAt(Vec2 point) { return TargetAmong(ListShownObjects(Get().canvases), point); }

std::optional<Vec2> Ui::PointToPress(const PointerTarget& target) {
    return OpenPointOf(ListShownObjects(Get().canvases), target);
}

std::vector<PointerTarget*> Ui::ReachableTargets() {
    // One list serves every target, so all are judged against the same state. The result is
    // ordered back to front.
    const std::vector<ShownObject> all = ListShownObjects(Get().canvases);
    std::vector<PointerTarget*> reachable;
    for (const ShownObject& shown : all) {
        PointerTarget* target = EnabledTargetOn(*shown.object);
        if (target && OpenPointOf(all, *target)) reachable.push_back(target);
    }
    return reachable;
}

void Ui::DeliverPointer() {
    // A control switched off during a press gets its end before any new event is delivered.
    if (_captor && !_captor->IsActiveAndEnabled()) EndPress();
    for (const PointerEvent& event : Input::PointerEvents()) Guarded([&] { Deliver(event); });
}

void Ui::LayOutCanvases() {
    // Nested canvases are reached through their root.
    for (Canvas* canvas : canvases)
        if (canvas->IsRoot()) LayOut(*canvas->Object(), Inactive::Skip);
}

void Ui::Deliver(const PointerEvent& event) {
    switch (event.kind) {
        // The control under the press takes it to its end, so one shown meanwhile never gets a tap from it.
        case PointerEvent::Kind::Press: {
            _isDrag = false;
            return Capture(TargetAt(event.position), event.position);
        }
        case PointerEvent::Kind::Move: return Drag(event.position);
        case PointerEvent::Kind::Cancel: return EndPress();
        case PointerEvent::Kind::Release: {
            // Kept because `EndPress` clears the captor.
            PointerTarget* released = _captor;
            const bool isTap = !_isDrag && Distance(event.position, _pressPoint) <= kTapReach;
            EndPress();
            // Looked up again after `OnPressEnded`, which may have hidden or covered the control;
            // then there is no click.
            if (released && isTap && TargetAt(event.position) == released) released->OnClick();
        }
    }
}

void Ui::Capture(PointerTarget* target, Vec2 point) {
    // The previous control hears of its end before the next one hears of a press.
    EndPress();
    _captor = target;
    _pressPoint = point;
    if (target) target->OnPress(point);
}

void Ui::Drag(Vec2 point) {
    if (!_captor) return;
    // Stays set until the next press: going 30 away and coming back to 5 is still no tap.
    _isDrag |= Distance(point, _pressPoint) > kTapReach;
    if (_isDrag && !_captor->TakesOverDrags()) {
        for (const SceneObject* above = _captor->Object()->Parent(); above; above = above->Parent()) {
            PointerTarget* target = EnabledTargetOn(*above);
            if (!target || !target->TakesOverDrags()) continue;
            // Passes on the original press point, so the `OnDrag` below covers the whole way from
            // there and a list does not lag behind by the tap's reach. The first control gets its
            // `OnPressEnded` and no click. The nearest enabled ancestor that takes over drags
            // wins.
            Capture(target, _pressPoint);
            break;
        }
    }
    _captor->OnDrag(point);
}

void Ui::EndPress() {
    // Cleared before the call, so that a handler that leads back here cannot end the same press
    // twice.
    if (PointerTarget* released = std::exchange(_captor, nullptr)) released->OnPressEnded();
}

void AddUiTypes(ComponentTypes& types) {
    types.Add<Canvas, CanvasGroup, RectTransform, RectMask, LinearLayout, Image, Text, WorldImage, WorldText>();
    types.Add<Button, Toggle, Joystick, ScrollView>();
}

}  // namespace fb
