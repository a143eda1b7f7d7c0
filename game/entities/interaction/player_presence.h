#pragma once

#include "engine/physics/collider.h"
#include "engine/scene/bound_event.h"
#include "engine/time/ease.h"

namespace fb {

/// Base of the components that sit beside a trigger and react to the player alone.
class PlayerPresenceBehaviour : public Component, public ITriggerListener {
private:
    virtual void OnPresenceChanged(bool isPlayerPresent) = 0;

    void OnTriggerEnter(Collider* other) final;
    void OnTriggerExit(Collider* other) final;
};

/// Shows an object while the player is inside.
class ShowObjectOnPlayerPresent : public PlayerPresenceBehaviour {
public:
    Handle<SceneObject> targetObject;

    void ListFields(Fields& fields) override;

private:
    void OnPresenceChanged(bool isPlayerPresent) override;
};

/// Hides an object while the player is inside.
class HideObjectOnPlayerPresent : public PlayerPresenceBehaviour {
public:
    Handle<SceneObject> targetObject;

    void ListFields(Fields& fields) override;

private:
    void OnPresenceChanged(bool isPlayerPresent) override;
};

/// Moves an object to one pose when the player comes, and to another when he goes.
class TransformObjectOnPlayerPresent : public PlayerPresenceBehaviour {
public:
    Handle<SceneObject> targetObject;
    float duration = 0;
    Ease ease = Ease::OutQuad;
    Handle<SceneObject> presentTransform, nonPresentTransform;

    void ListFields(Fields& fields) override;

private:
    void OnPresenceChanged(bool isPlayerPresent) override;
};

/// Raises authored events when the player comes and goes.
class OnPlayerPresentTrigger : public PlayerPresenceBehaviour {
public:
    BoundEvent onPlayerEnter, onPlayerExit;

    void ListFields(Fields& fields) override;

private:
    void OnPresenceChanged(bool isPlayerPresent) override;
};

}  // namespace fb
