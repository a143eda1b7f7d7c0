/*
 * Shows an airport's record: the plane whole, wrecked or taken, the bombs in their slots, and the
 * gauges for the next bomb and the repair. Setting or updating the record refreshes everything,
 * while the late update refreshes only the running gauges. Visual, renderer and slot share one
 * index throughout.
 */
#include "game/entities/buildings/airport_hq_building_mono.h"

#include "engine/render/mesh_renderer.h"
#include "engine/time/tween.h"
#include "engine/ui/text.h"
#include "game/entities/buildings/countdown_text.h"

namespace fb {
namespace {

constexpr float kLoadingSeconds = 1;
constexpr float kBombFlightSeconds = 0.2f;
constexpr float kPlanePunch = 0.2f;
constexpr float kPlanePunchSeconds = 0.2f;

}  // namespace

void AirportHqBuildingMono::CacheBombVisuals() {
    // Goes backwards so that removing a child cannot shift those still to come.
    for (int i = bombRoot->ChildCount() - 1; i >= 0; --i) bombRoot->Child(i)->Destroy();

    bombVisuals.clear();
    // Makes enough for the highest level at once, and later levels only show more of them. There
    // must be a progress renderer for each, as PutInSlot looks it up with a checked index.
    for (int i = 0; i < airportHqBuildingVo->maxBombsPerLevel.back(); ++i) {
        bombVisuals.push_back(pfBombVisual->Instantiate(bombRoot));
        PutInSlot(i);
    }
}

void AirportHqBuildingMono::PutInSlot(int bomb) {
    bombVisuals[bomb]->SetPosition(bombProgressRenderers.at(bomb)->Object()->Position());
}

void AirportHqBuildingMono::AutoFindBombProgressRenderers(const SceneObject* root) {
    // Includes hidden ones, because slots beyond the current level are inactive. The order found
    // becomes the slot order.
    const auto found = root->GetAllInChildren<MeshRenderer>(Inactive::Include);
    bombProgressRenderers.assign(found.begin(), found.end());
}

void AirportHqBuildingMono::OnUnitVoSet(const std::shared_ptr<BaseGameEntityVo>& vo) {
    BaseHqBuildingMono::OnUnitVoSet(vo);
    AirportHqBuildingVo& airport = *airportHqBuildingVo;
    // The flag lives in the record, so setting the same record again does not restart the repair.
    if (!airport.hasSetLevelInitialValues) {
        airport.hasSetLevelInitialValues = true;
        airport.planeRemainingTimeToRepair = airport.planeRepairTime;
        airport.isPlaneDestroyed = true;
    }
    ShowEverything();
}

void AirportHqBuildingMono::OnUnitVoUpdated() {
    BaseHqBuildingMono::OnUnitVoUpdated();
    ShowEverything();
}

void AirportHqBuildingMono::OnLateUpdate() {
    if (Level() != 0) ShowProgress();
}

void AirportHqBuildingMono::ShowEverything() {
    const AirportHqBuildingVo& airport = *airportHqBuildingVo;
    variablesRoot->SetActive(Level() != 0);
    // Once the player has taken the plane, neither model shows.
    aircraftFullRoot->SetActive(!airport.hasPlayerGrabbedPlane && !airport.isPlaneDestroyed);
    aircraftDamagedRoot->SetActive(!airport.hasPlayerGrabbedPlane && airport.isPlaneDestroyed);
    for (int i = 0; i < std::ssize(bombVisuals); ++i) bombVisuals[i]->SetActive(i < airport.bombCount);

    ShowProgress();
    repairTimerRoot->SetActive(airport.isPlaneDestroyed);

    for (int i = 0; i < std::ssize(bombProgressRenderers); ++i) {
        SceneObject* progress = bombProgressRenderers[i]->Object();
        // Only the slot being filled has a gauge: with 2 bombs, slots 0 and 1 show bombs and slot
        // 2 the gauge. At the level's limit that slot's parent is hidden, and the gauge with it.
        progress->SetActive(i == airport.bombCount);
        progress->Parent()->SetActive(i < airport.GetCurrentLevelMaxBombClamped());
    }
}

void AirportHqBuildingMono::ShowProgress() {
    const AirportHqBuildingVo& airport = *airportHqBuildingVo;
    // With every slot full there is no next gauge to fill. Otherwise 3 seconds left of 12 give 1 -
    // 0.25 = 0.75.
    if (airport.bombCount < std::ssize(bombProgressRenderers))
        bombProgressRenderers.at(airport.bombCount)->material.filling =
            1 - airport.bombNextSpawnRemainingTime / airport.bombSpawnTimePerItem;
    if (repairTimerRoot->IsActive()) repairTimerLeft->text = CountdownText(airport.planeRemainingTimeToRepair);
}

// Starts the flights and returns the nominal loading time without waiting for it.
float AirportHqBuildingMono::PlayBombLoadAnimation() {
    const int slots = static_cast<int>(bombVisuals.size());
    for (int i = 0; i < std::min(airportHqBuildingVo->bombCount, slots); ++i) {
        tween::Move(this, bombVisuals[i], PlaneSpawnPos(), kBombFlightSeconds)
            .After(kLoadingSeconds * i / slots)
            .OnComplete([this, i] { OnBombLoaded(i); });
    }

    for (const auto& progress : bombProgressRenderers) progress->Object()->SetActive(false);
    bombProgressRenderers.at(0)->material.filling = 0;
    return kLoadingSeconds;
}

void AirportHqBuildingMono::OnBombLoaded(int bomb) {
    // With many slots the next bomb lands before the last punch is over, so the scale is reset
    // first to keep punches from adding up.
    tween::Kill(aircraftFullRoot);
    aircraftFullRoot->SetLocalScale(kOne);
    tween::PunchScale(this, aircraftFullRoot, Vec3(kPlanePunch), kPlanePunchSeconds, 1, 1);
    // Back to its slot for the next load, since ShowEverything switches visuals on but does not
    // move them.
    PutInSlot(bomb);
    bombVisuals[bomb]->SetActive(false);
}

void AirportHqBuildingMono::ListFields(Fields& fields) {
    BaseHqBuildingMono::ListFields(fields);
    fields("airportHqBuildingVo", airportHqBuildingVo)("pfBombVisual", pfBombVisual);
    fields("aircraftFullRoot", aircraftFullRoot)("aircraftDamagedRoot", aircraftDamagedRoot)("bombRoot", bombRoot);
    fields("repairTimerRoot", repairTimerRoot)("repairTimerLeft", repairTimerLeft)("variablesRoot", variablesRoot);
    fields("bombProgressRenderers", bombProgressRenderers);
    fields.Check([this] {
        // CacheBombVisuals reads the last entry, which an empty list does not have.
        const bool hasBombCounts = airportHqBuildingVo && !airportHqBuildingVo->maxBombsPerLevel.empty();
        return hasBombCounts ? "" : "airportHqBuildingVo needs its maxBombsPerLevel";
    });
}

}  // namespace fb
