/*
 * Keeps the set of entities inside a trigger by listening to the trigger's filtered enter and exit
 * events while enabled. The set is emptied on enabling and on disabling, so nothing carries over
 * from one enabled spell to the next.
 */
#include "game/entities/interaction/detector_trigger.h"

#include "game/entities/interaction/trigger_util.h"

namespace fb {

void DetectorTrigger::ListFields(Fields& fields) { fields("triggerUtil", triggerUtil); }

void DetectorTrigger::AutoFind() { triggerUtil = Object()->Get<TriggerUtil>(); }

void DetectorTrigger::SetRadius(float radius) { triggerUtil->SetRadius(radius); }

void DetectorTrigger::OnEnable() {
    ClearVicinity();
    triggerUtil->OnTriggerEnterEvent.Add(this, &DetectorTrigger::OnEnter);
    triggerUtil->OnTriggerExitEvent.Add(this, &DetectorTrigger::OnExit);
}

void DetectorTrigger::OnDisable() {
    ClearVicinity();
    // Clearing comes before this check, so the set is emptied even when there is no trigger left
    // to unsubscribe from.
    if (!triggerUtil) return;
    triggerUtil->OnTriggerEnterEvent.RemoveAllOf(this);
    triggerUtil->OnTriggerExitEvent.RemoveAllOf(this);
}

void DetectorTrigger::OnEnter(Collider* other) {
    if (auto* entity = other->Object()->Get<BaseEntityMono>()) vicinity.Add(entity);
}

void DetectorTrigger::OnExit(Collider* other) {
    if (auto* entity = other->Object()->Get<BaseEntityMono>()) vicinity.Remove(entity);
}

}  // namespace fb
