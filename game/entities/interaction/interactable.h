#pragma once

namespace fb {

class SceneObject;
enum class InteractableType;

/// A component, beside a trigger collider, that makes the trigger an area which entities report entering and leaving.
class IInteractable {
public:
    virtual InteractableType GetInteractableType() const = 0;
    /// While set, entering the area is not reported. Leaving still is.
    virtual bool DisableInteraction() const = 0;
    virtual void SetDisableInteraction(bool isDisabled) = 0;
    /// The object that carries the area's owner.
    virtual SceneObject* GetSceneObject() = 0;

protected:
    ~IInteractable() = default;
};

}  // namespace fb
