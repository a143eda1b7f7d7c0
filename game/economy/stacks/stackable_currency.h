#pragma once

#include "engine/core/event.h"
#include "framework/pools/poolable.h"
#include "game/entities/buildings/economy_links.h"
#include "game/entities/interaction/interactables.h"

namespace fb {

class BoxCollider;
class MeshRenderer;

/// One tag: a piece of a pile, or a pick-up on the ground. Its object's child i is the model of currency type i.
class StackableCurrency : public BaseInteractable, public IPoolable, public ITagVisual {
public:
    Event<StackableCurrency*> Disabled;
    float itemToValueRatio = 1;
    CurrencyType currencyType = CurrencyType::DOG_TAG_GREY;
    Handle<MeshRenderer> meshRenderer;
    /// Shows its type's model in place of the first whenever it is enabled.
    bool changeVisualOnStart = false;
    /// The pick-up trigger.
    Handle<BoxCollider> boxCollider;

    /// Of the model, in the world.
    float Height() const;
    void UpdateVisuals();
    void EnableCollision();
    void DisableCollision();
    void ShowAs(CurrencyType type) override;

    InteractableType GetInteractableType() const override;
    SceneObject* GetSceneObject() override { return Object(); }
    void OnGetFromPool() override;
    void OnReturnFromPool() override;
    void ListFields(Fields& fields) override;

protected:
    void OnEnable() override;
    void OnDisable() override { Disabled(this); }
};

}  // namespace fb
