/*
 * Builds tweens for single properties of UI components. Plain fields go through one helper that
 * reads and writes them by address, while the anchored position goes through its getter and
 * setter. A null component is caught by a check before a tween is made.
 */
#include "engine/ui/ui_tweens.h"

#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace fb::tween {

namespace {

// `field` must lie inside `target`: both closures keep its bare address and use it on later calls.
template <class T>
Tween OfField(Owner* owner, Component* target, T* field, T to, float seconds) {
    return To(
        owner, target, [field] { return *field; }, [field](T value) { *field = value; }, to, seconds);
}

template <class T>
T* Checked(T* target) {
    if (!target) ThrowNullHandle(typeid(T*));
    return target;
}

}  // namespace

Tween Fade(Owner* owner, Graphic* graphic, float alpha, float seconds) {
    return OfField(owner, graphic, &Checked(graphic)->color.a, alpha, seconds);
}

Tween Fade(Owner* owner, CanvasGroup* group, float alpha, float seconds) {
    return OfField(owner, group, &Checked(group)->alpha, alpha, seconds);
}

// The whole colour is tweened, so alpha moves to `to.a` as well.
Tween Tint(Owner* owner, Graphic* graphic, Color to, float seconds) {
    return OfField(owner, graphic, &Checked(graphic)->color, to, seconds);
}

Tween Fill(Owner* owner, Image* image, float amount, float seconds) {
    return OfField(owner, image, &Checked(image)->fillAmount, amount, seconds);
}

Tween AnchoredMove(Owner* owner, RectTransform* transform, Vec2 to, float seconds) {
    // The closures just store the pointer, so `Checked` still catches a null one before either
    // runs.
    const auto get = [transform] { return transform->AnchoredPosition(); };
    const auto set = [transform](Vec2 position) { transform->SetAnchoredPosition(position); };
    return To(owner, Checked(transform), get, set, to, seconds);
}

}  // namespace fb::tween
