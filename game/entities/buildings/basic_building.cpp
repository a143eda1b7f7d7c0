/*
 * Widens the building's tag collider while the magnet runs. The magnet's start and stop events
 * drive it, and each new record checks the magnet's state again.
 */
#include "game/entities/buildings/basic_building.h"

#include "services/hooks/rewards.h"

namespace fb {

void BasicBuilding::OnStart() {
    MagnetReward::OnMagnetExecute.Add(this, &BasicBuilding::StartMagnet);
    MagnetReward::OnMagnetStopExecute.Add(this, &BasicBuilding::StopMagnet);
}

void BasicBuilding::OnUnitVoSet(const std::shared_ptr<BaseGameEntityVo>& vo) {
    BaseHqBuildingMono::OnUnitVoSet(vo);
    // A magnet that ends with its level sends no notice.
    if (MagnetReward::isRewarding)
        StartMagnet();
    else
        StopMagnet();
}

void BasicBuilding::StartMagnet() {
    // Always scaled from the original size, so repeated starts do not add up. A power of 2 turns
    // 2.25, 0.8, 2.25 into 4.5, 1.6, 4.5.
    if (coinBoxCollider) coinBoxCollider->SetSize(OriginalBoxColliderSize * static_cast<float>(MagnetReward::power));
}

void BasicBuilding::StopMagnet() {
    if (coinBoxCollider) coinBoxCollider->SetSize(OriginalBoxColliderSize);
}

void BasicBuilding::ListFields(Fields& fields) {
    BaseHqBuildingMono::ListFields(fields);
    fields("coinBoxCollider", coinBoxCollider)("OriginalBoxColliderSize", OriginalBoxColliderSize);
}

}  // namespace fb
