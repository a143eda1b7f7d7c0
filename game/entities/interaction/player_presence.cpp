/*
 * Turns a trigger's contacts into one yes-or-no call, made only for colliders whose object carries
 * the player's component, and leaves the reaction to each subclass: switching an object on or off,
 * moving it between two poses, or raising an authored event. Contacts are not counted, so the
 * latest enter or exit decides the state.
 */
#include "game/entities/interaction/player_presence.h"

#include "engine/time/tween.h"
#include "game/entities/units/player_soldier.h"

namespace fb {

void PlayerPresenceBehaviour::OnTriggerEnter(Collider* other) {
    if (other->Object()->Get<PlayerSoldier>()) OnPresenceChanged(true);
}

void PlayerPresenceBehaviour::OnTriggerExit(Collider* other) {
    if (other->Object()->Get<PlayerSoldier>()) OnPresenceChanged(false);
}

void ShowObjectOnPlayerPresent::ListFields(Fields& fields) { fields("targetObject", targetObject); }

void ShowObjectOnPlayerPresent::OnPresenceChanged(bool isPlayerPresent) { targetObject->SetActive(isPlayerPresent); }

void HideObjectOnPlayerPresent::ListFields(Fields& fields) { fields("targetObject", targetObject); }

void HideObjectOnPlayerPresent::OnPresenceChanged(bool isPlayerPresent) { targetObject->SetActive(!isPlayerPresent); }

void TransformObjectOnPlayerPresent::ListFields(Fields& fields) {
    fields("targetObject", targetObject)("duration", duration)("ease", ease);
    fields("presentTransform", presentTransform)("nonPresentTransform", nonPresentTransform);
}

void TransformObjectOnPlayerPresent::OnPresenceChanged(bool isPlayerPresent) {
    const Handle<SceneObject>& pose = isPlayerPresent ? presentTransform : nonPresentTransform;
    // Ends the tweens still running on the target, so that a player who leaves halfway does not
    // have both poses pulling at it. It has to come before the new tweens, or it would end those
    // as well.
    tween::Kill(targetObject);
    tween::Move(this, targetObject, pose->Position(), duration).Eased(ease);
    tween::Rotate(this, targetObject, pose->Rotation(), duration).Eased(ease);
}

void OnPlayerPresentTrigger::ListFields(Fields& fields) {
    fields("onPlayerEnter", onPlayerEnter)("onPlayerExit", onPlayerExit);
}

void OnPlayerPresentTrigger::OnPresenceChanged(bool isPlayerPresent) {
    if (isPlayerPresent)
        onPlayerEnter();
    else
        onPlayerExit();
}

}  // namespace fb
