/*
 * Switches a pooled tag's model and pick-up collider as it passes from one use to the next. The
 * number of the currency type selects the child shown. Taking the tag, returning it and giving it
 * a type all turn the collider off, so collision must be enabled after those steps.
 */
#include "game/economy/stacks/stackable_currency.h"

#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/time/tween.h"
#include "game/core/enums/building_enums.h"

namespace fb {

InteractableType StackableCurrency::GetInteractableType() const { return InteractableType::DOG_TAG; }

float StackableCurrency::Height() const {
    // World bounds follow scale and rotation, so a tilted tag measures taller than a flat one.
    const Bounds bounds = meshRenderer->WorldBounds();
    return bounds.max.y - bounds.min.y;
}

void StackableCurrency::UpdateVisuals() {
    for (int i = 0; i < Object()->ChildCount(); ++i) Object()->Child(i)->SetActive(i == static_cast<int>(currencyType));
}

void StackableCurrency::EnableCollision() { boxCollider->SetEnabled(true); }

void StackableCurrency::DisableCollision() { boxCollider->SetEnabled(false); }

void StackableCurrency::ShowAs(CurrencyType type) {
    currencyType = type;
    UpdateVisuals();
    DisableCollision();
}

void StackableCurrency::OnGetFromPool() {
    // Tweens and scale left from an earlier use would otherwise carry over into the new one.
    tween::Kill(Object());
    Object()->SetLocalScale(kOne);
    DisableCollision();
}

void StackableCurrency::OnReturnFromPool() { DisableCollision(); }

void StackableCurrency::OnEnable() {
    if (!changeVisualOnStart) return;
    // The first child goes off before the type's child goes on, so type 0 still ends up visible.
    // Other children are not touched.
    Object()->Child(0)->SetActive(false);
    Object()->Child(static_cast<int>(currencyType))->SetActive(true);
}

void StackableCurrency::ListFields(Fields& fields) {
    fields("itemToValueRatio", itemToValueRatio)("currencyType", currencyType)("meshRenderer", meshRenderer);
    fields("changeVisualOnStart", changeVisualOnStart)("boxCollider", boxCollider);
}

}  // namespace fb
