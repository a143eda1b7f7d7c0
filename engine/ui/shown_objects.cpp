/*
 * Flattens the canvases into one list in painting order, each entry carrying the tint, clip and
 * pointer flags gathered on the way down. `EnterFromTheRoot` gathers what lies above a canvas, and
 * `Collect` goes through what lies below it. Whatever `Enter` turns away takes its whole subtree
 * with it.
 */
#include "engine/ui/shown_objects.h"

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace fb {

namespace {

const Vec4 kGreyedOut{0.6f, 0.6f, 0.64f, 1};

/// What `object` makes of what its parent passes down; nothing when it cannot be seen.
std::optional<ShownObject> Enter(ShownObject shown, SceneObject& object) {
    if (!object.IsActive() || object.LocalScale().x == 0 || object.LocalScale().y == 0) return std::nullopt;
    shown.object = &object;
    if (const auto* canvas = object.Get<Canvas>(); canvas && !canvas->IsEnabled()) return std::nullopt;
    if (const auto* group = object.Get<CanvasGroup>(); group && group->IsEnabled()) {
        if (group->alpha <= 0) return std::nullopt;
        shown.tint.a *= Clamp01(group->alpha);
        shown.isInteractable &= group->interactable;
        shown.blocksPointer &= group->blocksPointer;
    }
    if (const auto* button = object.Get<Button>()) {
        const float scale = button->ShownScale();
        // Scales about the object's own position: at x 200 and scale 0.9, 200 * 0.1 + 200 * 0.9 is
        // 200 again.
        if (scale != 1) shown.dip *= Compose(object.Position() * (1 - scale), kNoRotation, Vec3(scale));
        if (!button->interactable) shown.tint *= kGreyedOut;
    }
    if (object.Get<RectMask>()) {
        const Rect bounds = ScreenRectOf(object);
        // The mask clips its own object too, and nested masks narrow the clip further.
        shown.clip = bounds.Intersection(shown.clip.value_or(bounds));
    }
    return shown;
}

std::optional<ShownObject> EnterFromTheRoot(SceneObject& object) {
    const std::optional<ShownObject> above = object.Parent() ? EnterFromTheRoot(*object.Parent()) : ShownObject{};
    return above ? Enter(*above, object) : std::nullopt;
}

void Collect(const ShownObject& shown, std::vector<ShownObject>& all) {
    all.push_back(shown);
    for (SceneObject* child : shown.object->Children()) {
        // A nested canvas is sorted by its own order, so it is entered from `ListShownObjects` and
        // not here.
        if (child->Get<Canvas>()) continue;
        if (const auto below = Enter(shown, *child)) Collect(*below, all);
    }
}

}  // namespace

bool ShownObject::Covers(Vec2 screenPoint) const {
    if (clip && !clip->Contains(screenPoint)) return false;
    return LocalRectOf(*object).Contains(object->InverseTransformPoint(Vec3(screenPoint, 0)));
}

std::vector<ShownObject> ListShownObjects(std::span<Canvas* const> canvases) {
    std::vector<Canvas*> sorted(canvases.begin(), canvases.end());
    // Stable, so canvases of equal order stay in the order given.
    std::ranges::stable_sort(sorted, {}, &Canvas::sortingOrder);
    std::vector<ShownObject> all;
    for (const Canvas* canvas : sorted)
        if (const auto shown = EnterFromTheRoot(*canvas->Object())) Collect(*shown, all);
    return all;
}

}  // namespace fb
