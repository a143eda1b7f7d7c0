#pragma once

#include "game/entities/base_entity_mono.h"
#include "game/entities/entity_set.h"

namespace fb {

class TriggerUtil;

/// Knows which entities are inside a trigger, for as long as it is enabled.
class DetectorTrigger : public Component {
public:
    EntitySet<BaseEntityMono> vicinity;
    Handle<TriggerUtil> triggerUtil;

    /// Throws unless the trigger is a sphere.
    void SetRadius(float radius);
    void ClearVicinity() { vicinity.Clear(); }
    void AutoFind();

    void ListFields(Fields& fields) override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnEnter(Collider* other);
    void OnExit(Collider* other);
};

}  // namespace fb
