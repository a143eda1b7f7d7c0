/*
 * Turns record changes and trigger contacts into events, and moves the local pose between object
 * and record.
 */
#include "game/entities/base_entity_mono.h"

#include "engine/core/fields.h"
#include "engine/core/log.h"
#include "engine/scene/scene_object.h"
#include "game/core/records/entity_vo.h"
#include "game/entities/interaction/interactable.h"

namespace fb {

void BaseEntityMono::ListFields(Fields& fields) { fields("canInteract", _canInteract); }

// An override must call this one, or the listeners do not hear of the new record. The same holds
// for OnUnitVoUpdated.
void BaseEntityMono::OnUnitVoSet(const std::shared_ptr<BaseGameEntityVo>&) { OnBaseEntityVoSet(); }

void BaseEntityMono::OnUnitVoUpdated() { OnBaseEntityVoUpdated(); }

void BaseEntityMono::OnTriggerEnter(Collider* other) {
    IInteractable* area = other->Object()->Get<IInteractable>();
    if (area && !area->DisableInteraction()) OnInteractableEnter(area);
}

void BaseEntityMono::OnTriggerExit(Collider* other) {
    // Not filtered as on entry, since an area may be disabled while the entity is inside.
    // Listeners can thus get an exit without an enter.
    if (IInteractable* area = other->Object()->Get<IInteractable>()) OnInteractableExit(area);
}

void BaseEntityMono::CacheTransformToVo() {
    const auto vo = GetBaseGameEntityVo();
    if (!vo) return;
    // A record with no object fails here too, whereas ApplyCachedTransformFromVo adopts it.
    if (vo->gameObjectRef != Object()) {
        Log::Error("Entity Vo Does Not Reference To {} , Vo Ref {}", Object()->Name(),
                   vo->gameObjectRef ? vo->gameObjectRef->Name() : "");
        return;
    }
    vo->CacheLocalTransformToVo();
}

void BaseEntityMono::ApplyCachedTransformFromVo() {
    const auto vo = GetBaseGameEntityVo();
    if (!vo) return;
    if (!vo->gameObjectRef) vo->gameObjectRef = Object();
    vo->ApplyCachedTransformFromVo();
}

}  // namespace fb
