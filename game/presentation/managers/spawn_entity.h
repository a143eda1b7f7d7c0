#pragma once

#include <memory>

#include "engine/scene/scene_object.h"
#include "framework/pools/object_pool_model.h"
#include "game/core/records/entity_vo.h"

namespace fb {

/// Shows a record as a pooled object below `parent`, at its cached pose. Null when its key has no pool.
template <class Entity>
Entity* SpawnEntity(IObjectPoolModel& pool, SceneObject* parent, const std::shared_ptr<BaseGameEntityVo>& record) {
    SceneObject* object = pool.Get(PoolName(record->poolKey), parent);
    if (!object) return nullptr;
    auto* entity = object->Require<Entity>();
    record->gameObjectRef = object;
    entity->SetVo(record);
    entity->ApplyCachedTransformFromVo();
    return entity;
}

}  // namespace fb
