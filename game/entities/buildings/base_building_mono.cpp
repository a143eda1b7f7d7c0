/*
 * Keeps the record as a BuildingVo. One of another kind leaves the field null and logs an error,
 * but still reaches OnUnitVoSet.
 */
#include "game/entities/buildings/base_building_mono.h"

#include "engine/core/log.h"

namespace fb {

void BaseBuildingMono::SetVo(std::shared_ptr<BaseGameEntityVo> vo) {
    Log::Info("Building Vo Set ");
    _buildingVo = std::dynamic_pointer_cast<BuildingVo>(vo);
    if (!_buildingVo) Log::Error("Building vo is null");
    if (vo && !vo->gameObjectRef) Log::Error("Base Game Entity go is null");
    OnUnitVoSet(vo);
}

}  // namespace fb
