#pragma once

#include "engine/scene/templates.h"
#include "game/core/records/hq_building_vos.h"
#include "game/entities/buildings/base_hq_building_mono.h"

namespace fb {

class Rectangle;

/// The ground on which soldiers or tanks wait: a grid of stand points, with a mat under those of the current level.
class UnitStackingHqBuildingMono : public BaseHqBuildingMono {
public:
    /// One marker for each slot, in order.
    std::vector<Handle<SceneObject>> dots;
    /// Where `dots` is empty, copies of this are put beside the mat on the first `gizmosUnitCount` stand points.
    TemplateRef pfDot;
    /// From column to column, and backwards from row to row.
    Vec2 unitOffset{1};
    /// Slot 0, on x and z.
    Vec2 startOffset{0};
    /// Slots in a row.
    int maxWidth = 1;
    /// How far the mat reaches beyond a marker.
    float slotWidth = 1;
    float slotHeight = 1;
    int gizmosUnitCount = 40;
    std::shared_ptr<UnitStackBuildingVo> unitStackBuildingVo;
    Handle<Rectangle> rectangle;

    /// In the world.
    Vec3 GetStandPointFor(int index) const;
    /// Shows that many markers, and fits the mat around them.
    void UpdateAreaShader(int unitCount);

    std::shared_ptr<HqBuildingVo> GetHqBuildingVo() const override { return unitStackBuildingVo; }
    void SetHqBuildingVo(std::shared_ptr<HqBuildingVo> vo) override { KeepRecord(unitStackBuildingVo, vo); }
    void OnUnitVoUpdated() override;
    void ListFields(Fields& fields) override;

protected:
    void OnCreate() override;
    void OnUnitVoSet(const std::shared_ptr<BaseGameEntityVo>& vo) override;
};

}  // namespace fb
