#pragma once

#include "game/entities/buildings/base_hq_building_mono.h"

namespace fb {

/// A building that is not part of the base: a crate, the pod, the magnet.
class BaseBuildingMono : public PooledBuildingMono {
public:
    std::shared_ptr<BaseGameEntityVo> GetBaseGameEntityVo() const override { return _buildingVo; }
    void SetVo(std::shared_ptr<BaseGameEntityVo> vo) override;

protected:
    std::shared_ptr<BuildingVo> _buildingVo;
};

}  // namespace fb
