/*
 * Switches a pad between its open and its locked look, using two flags in the stats of the
 * building's record. Nothing here listens for changes, so the caller has to call UpdateVisuals
 * again after each one.
 */
#include "game/economy/displays/hq_building_unlock_at_level_progress.h"

#include "engine/render/mesh_renderer.h"
#include "game/entities/buildings/base_hq_building_mono.h"

namespace fb {

void HqBuildingUnlockAtLevelProgress::Validate() { baseHqBuildingMono = Object()->GetInParent<BaseHqBuildingMono>(); }

void HqBuildingUnlockAtLevelProgress::UpdateVisuals(const Sprite& rankTexture) {
    // Covers a call that comes before Validate has run; a building that is already set is kept.
    if (!baseHqBuildingMono) Validate();
    const auto building = baseHqBuildingMono->GetHqBuildingVo();
    if (!building || !building->buildingStatsVo->shouldBeVisible) return;

    const bool isUnlocked = building->buildingStatsVo->shouldBeUnlocked;
    // An open pad keeps whatever picture the badge had, so rankMesh is needed only while locked.
    if (!isUnlocked) rankMesh->material.picture = rankTexture;
    unlockedRoot->SetActive(isUnlocked);
    lockedRoot->SetActive(!isUnlocked);
}

void HqBuildingUnlockAtLevelProgress::ListFields(Fields& fields) {
    fields("baseHqBuildingMono", baseHqBuildingMono)("rankMesh", rankMesh);
    fields("unlockedRoot", unlockedRoot)("lockedRoot", lockedRoot);
}

}  // namespace fb
