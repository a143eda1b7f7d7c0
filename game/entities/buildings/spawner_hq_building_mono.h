#pragma once

#include "game/core/records/hq_building_vos.h"
#include "game/entities/buildings/base_hq_building_mono.h"

namespace fb {

class RectangleProgress;

/// A tent or the hangar, with a bar that fills until its next unit.
class SpawnerHqBuildingMono : public BaseHqBuildingMono {
public:
    /// By level; level 0 has none.
    std::vector<Handle<RectangleProgress>> spawnProgressRenderers;
    std::shared_ptr<SpawnerBuildingVo> spawnerBuildingVo;
    /// Marks the door. Units start at the building's own position all the same.
    Handle<SceneObject> spawnPos;

    void UpdateVisuals();

    std::shared_ptr<HqBuildingVo> GetHqBuildingVo() const override { return spawnerBuildingVo; }
    void SetHqBuildingVo(std::shared_ptr<HqBuildingVo> vo) override { KeepRecord(spawnerBuildingVo, vo); }
    /// Also makes the next unit due at once.
    void OnUnitVoUpdated() override;
    void ListFields(Fields& fields) override;
};

}  // namespace fb
