#pragma once

#include <limits>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "game/entities/interaction/interactable.h"

namespace fb {

class BaseHqBuildingMono;
class BaseUnitMono;

/// What all areas share: the switch that turns them off. A pool cycle does not reset it.
/// An area whose template names no owner takes the nearest one above it.
class BaseInteractable : public Component, public IInteractable {
public:
    bool DisableInteraction() const override { return _disableInteraction; }
    void SetDisableInteraction(bool isDisabled) override { _disableInteraction = isDisabled; }

private:
    bool _disableInteraction = false;
};

/// An area whose type is authored, as "interactableType".
class TypedInteractable : public BaseInteractable {
public:
    InteractableType GetInteractableType() const override { return _interactableType; }
    void ListFields(Fields& fields) override;

private:
    InteractableType _interactableType{};
};

/// An area of a headquarters building.
class GenericBuildingInteractable : public TypedInteractable {
public:
    Handle<BaseHqBuildingMono> rootHqBuilding;

    SceneObject* GetSceneObject() override;
    void AutoFind();
    void ListFields(Fields& fields) override;
};

/// An area that belongs to any object.
class GenericSceneObjectInteractable : public TypedInteractable {
public:
    Handle<SceneObject> referencedObject;

    SceneObject* GetSceneObject() override { return referencedObject; }
    void ListFields(Fields& fields) override;
};

/// An area of a unit.
class GenericUnitInteractable : public TypedInteractable {
public:
    Handle<BaseUnitMono> rootUnit;

    SceneObject* GetSceneObject() override;
    void AutoFind();
    void ListFields(Fields& fields) override;
};

/// The pad on which a building is paid for.
class UpgradeSlotInteractable : public BaseInteractable {
public:
    Handle<BaseHqBuildingMono> rootHqBuilding;
    /// How far in front of its middle, along its own -z, the pad offers tags to one who has none to pay. Its trigger
    /// reaches further, to whoever is drawn over it from in front, and he who only passes there is offered nothing.
    float offerReach = std::numeric_limits<float>::max();

    /// Whether one whose feet are there is near enough to be offered tags.
    bool Offers(Vec3 feet) const;

    InteractableType GetInteractableType() const override;
    SceneObject* GetSceneObject() override;
    void AutoFind();
    void Validate() { AutoFind(); }
    void ListFields(Fields& fields) override;
};

}  // namespace fb
