#pragma once

#include "game/entities/buildings/base_hq_building_mono.h"

namespace fb {

/// A building of the base with no behaviour of its own. If it hands out tags, the magnet widens its reach.
class BasicBuilding : public PlainHqBuildingMono {
public:
    /// Optional.
    Handle<BoxCollider> coinBoxCollider;
    /// The collider's size without the magnet.
    Vec3 OriginalBoxColliderSize{2.25f, 0.8f, 2.25f};

    void StartMagnet();
    void StopMagnet();
    void ListFields(Fields& fields) override;

protected:
    void OnStart() override;
    void OnUnitVoSet(const std::shared_ptr<BaseGameEntityVo>& vo) override;
};

}  // namespace fb
