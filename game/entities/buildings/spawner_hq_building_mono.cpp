/*
 * Fills the current level's bar by the share of the spawn interval that has passed since the last
 * spawn.
 */
#include "game/entities/buildings/spawner_hq_building_mono.h"

#include "engine/time/clock.h"
#include "game/core/records/clamped.h"
#include "game/entities/animation/rectangle_progress.h"

namespace fb {

void SpawnerHqBuildingMono::OnUnitVoUpdated() {
    constexpr float kLongAgo = -100;

    BaseHqBuildingMono::OnUnitVoUpdated();
    spawnerBuildingVo->lastSpawnTime = kLongAgo;
}

void SpawnerHqBuildingMono::UpdateVisuals() {
    if (Level() == 0) return;
    const float waited = Time::Now() - spawnerBuildingVo->lastSpawnTime;
    // After 3 s of a 12 s interval the bar gets 0.25. The share is not capped here, so it passes 1
    // once a unit is overdue.
    ClampedAt(spawnProgressRenderers, Level())->Fill(waited / spawnerBuildingVo->GetSpawnIntervalLevel(Level()));
}

void SpawnerHqBuildingMono::ListFields(Fields& fields) {
    BaseHqBuildingMono::ListFields(fields);
    fields("spawnProgressRenderers", spawnProgressRenderers)("spawnPos", spawnPos);
}

}  // namespace fb
